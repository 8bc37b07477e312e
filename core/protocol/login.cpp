#include "core/protocol/login.h"

#include "core/GameData.h"

namespace morvane::protocol {

bool login::Create() {
    errorCode = 0;
    if (!Protocol::Create()) {
        errorCode = -1;
        return false;
    }
    GameData& game = GameData::Instance();
    // The envelope already carries the token held before the call.
    game.token.clear();
    if (!joRequest->AddField("contractVerId", game.contractVerId) ||
        !joRequest->AddField("privacyPolicyVerId", game.privacyPolicyVerId) ||
        !joRequest->AddField("clientDeviceKey", game.deviceId)) {
        errorCode = -2;
        return false;
    }
    return true;
}

bool login::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    GameData& game = GameData::Instance();
    const JSONObject& jo = *joResult;
    game.token = jo.GetString("token", "");
    game.needDispLoginBonus = jo.GetBool("needDispLoginBonus", false);
    game.needDispSsLoginBonus = jo.GetBool("needDispSsLoginBonus", false);
    game.needDispSpecialLoginBonus = jo.GetBool("needDispSpecialLoginBonus", false);
    game.needDispBirthdayLoginBonus = jo.GetBool("needDispBirthdayLoginBonus", false);
    game.needDistEventReward = jo.GetBool("needDistEventReward", false);
    game.graduateMsg = jo.GetString("graduateMsg", "");
    game.costumeUpSuicidePctg = jo.GetInt("costumeUpSuicidePctg", 0);
    if (const JSONObject* groups = jo.GetField("masterGroupIdList")) {
        std::vector<int32_t> ids;
        for (const auto& element : groups->list) ids.push_back(element->GetInt("groupId", 0));
        masterGroupIdList = std::move(ids);
    }
    // Members not offered as favourite; a reply without the key keeps the list of an earlier one.
    if (const JSONObject* hidden = jo.GetField("notDispOshiMemberIdList")) {
        std::vector<int32_t> ids;
        for (const auto& element : hidden->list) ids.push_back(element->GetInt("memberId", 0));
        game.notDispOshiMemberIdList = std::move(ids);
    }
    game._userData->needLogin = false;
    return true;
}

}  // namespace morvane::protocol
