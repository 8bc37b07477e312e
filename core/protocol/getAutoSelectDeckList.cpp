#include "core/protocol/getAutoSelectDeckList.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getAutoSelectDeckList::Create(int32_t setCardDeckId, int64_t setCardSerialNo) {
    return Protocol::Create() && joRequest->AddField("setCardDeckId", setCardDeckId) &&
           joRequest->AddField("setCardSerialNo", setCardSerialNo);
}

bool getAutoSelectDeckList::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    autoIdolCardDeckList = ReplyFields::List<morvane::autoIdolCardDeckList>(jo, "userIdolCardDeckList");
    autoIdolCardList = ReplyFields::List<userIdolCardList>(jo, "userIdolCardList");
    return true;
}

}  // namespace morvane::protocol
