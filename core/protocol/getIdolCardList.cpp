#include "core/protocol/getIdolCardList.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getIdolCardList::Create(int32_t memberId) {
    return Protocol::Create() && joRequest->AddField("memberId", memberId);
}

bool getIdolCardList::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    userIdolCardList = ReplyFields::List<morvane::userIdolCardList>(*joResult, "userIdolCardList");
    return true;
}

}  // namespace morvane::protocol
