#include "core/protocol/getCollectionInfoList.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool getCollectionInfoList::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    deckMsg = jo.GetString("deckMsg", "");
    archiveCardCnt = jo.GetInt("archiveCardCnt", 0);
    userCollectionList = ReplyFields::List<morvane::userCollectionList>(jo, "userCollectionList");
    return true;
}

}  // namespace morvane::protocol
