/*
 * Sends the device name, mail address and password, then writes the identity in the reply over the
 * one GameData holds. The second half is a static step that works on any reply object, so the
 * Apple and LINE transfers run it too.
 */
#include "core/protocol/transferGameData.h"

#include "core/GameData.h"

namespace morvane::protocol {

bool transferGameData::Create(const std::string& deviceName, const std::string& mailAddress,
                              const std::string& password) {
    return Protocol::Create() && joRequest->AddField("deviceName", deviceName) &&
           joRequest->AddField("mailAddress", mailAddress) && joRequest->AddField("password", password);
}

bool transferGameData::Parse(std::unique_ptr<JSONObject> reply) {
    return Protocol::Parse(std::move(reply)) && ReadTakenOverAccount(*joResult);
}

bool transferGameData::ReadTakenOverAccount(const JSONObject& reply) {
    GameData& game = GameData::Instance();
    game.contractVerId = reply.GetInt("contractVerId", 0);
    game.privacyPolicyVerId = reply.GetInt("privacyPolicyVerId", 0);
    game.encryptUserId = reply.GetString("encryptUserId", "");
    game.userId = reply.GetInt("userId", 0);
    game._userData->memberId = reply.GetInt("memberId", 0);
    // Saving comes last, so that the new ids are what gets stored.
    game.Save();
    return true;
}

}  // namespace morvane::protocol
