#include "core/protocol/getRarityCardList.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getRarityCardList::Create(int32_t rarityType) {
    return Protocol::Create() && joRequest->AddField("rarityType", rarityType);
}

bool getRarityCardList::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    userIdolCardList = ReplyFields::List<morvane::userIdolCardList>(*joResult, "userIdolCardList");
    return true;
}

}  // namespace morvane::protocol
