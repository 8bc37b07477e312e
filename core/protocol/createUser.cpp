/*
 * Sends the device and player names, then copies the ids and document versions from an accepted
 * reply into GameData.
 */
#include "core/protocol/createUser.h"

#include "core/GameData.h"

namespace morvane::protocol {

bool createUser::Create(const std::string& deviceName, const std::string& playerName) {
    return Protocol::Create() && joRequest->AddField("deviceName", deviceName) &&
           joRequest->AddField("playerName", playerName);
}

bool createUser::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    GameData& game = GameData::Instance();
    const JSONObject& jo = *joResult;
    // A key absent from the reply sets its GameData field to 0 or an empty string.
    game.contractVerId = jo.GetInt("contractVerId", 0);
    game.privacyPolicyVerId = jo.GetInt("privacyPolicyVerId", 0);
    game.encryptUserId = jo.GetString("encryptUserId", "");
    game.userId = jo.GetInt("userId", 0);
    // One save after all four fields are set stores them together.
    game.Save();
    return true;
}

}  // namespace morvane::protocol
