#include "core/protocol/receivePresentBox.h"

#include "core/GameData.h"
#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool receivePresentBox::Create(int32_t presentBoxType, bool isBulk, int64_t presentSeq) {
    return Protocol::Create() && joRequest->AddField("presentBoxType", presentBoxType) &&
           joRequest->AddField("isBulk", int32_t{isBulk ? 1 : 0}) &&
           joRequest->AddField("presentSeq", presentSeq);
}

bool receivePresentBox::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    const JSONObject& jo = *joResult;
    resultMsg = jo.GetString("resultMsg", "");
    isDispSyogoDialog = jo.GetBool("isDispSyogoDialog", false);
    cardLevelUpInfoList = ReplyFields::List<morvane::cardLevelUpInfoList>(jo, "cardLevelUpInfoList");
    if (cardLevelUpInfoList) GameData::Instance()._cardLevelUpInfoList = cardLevelUpInfoList;
    userPresentBoxList = ReplyFields::List<morvane::userPresentBoxList>(jo, "userPresentBoxList");
    userFriendPresentBoxList =
        ReplyFields::List<morvane::userFriendPresentBoxList>(jo, "userFriendPresentBoxList");
    return true;
}

}  // namespace morvane::protocol
