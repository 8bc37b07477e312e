/*
 * Sends the client's key and, on success, puts the returned deviceKey into both this command and
 * GameData.
 */
#include "core/protocol/createDeviceKey.h"

#include "core/GameData.h"
#include "data/MasterData.h"

namespace morvane::protocol {

bool createDeviceKey::Create(const std::string& clientDeviceKey) {
    return Protocol::Create() && joRequest->AddField("clientDeviceKey", clientDeviceKey);
}

bool createDeviceKey::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) {
        MasterData::Instance().Clear();
        return false;
    }
    GameData& game = GameData::Instance();
    deviceKey = joResult->GetString("deviceKey", "");
    game.deviceKey = deviceKey;
    // Saving before the master data is parsed keeps the key whatever that parse does.
    game.Save();
    MasterData::Instance().ParseJSON(joResult.get());
    return true;
}

}  // namespace morvane::protocol
