/*
 * Builds the common part of every request and takes in the common part of every reply. Create
 * gathers identity and version data from GameData and MasterData into joRequest; Parse stores the
 * reply, copies its shared fields into the command and GameData, and then decides between
 * redirect, reset, refusal and acceptance. Both work on process-wide state, so parsing one command
 * can change what the next one sends.
 */
#include "core/Protocol.h"

#include <string_view>

#include "core/Client.h"
#include "core/GameData.h"
#include "data/MasterData.h"

namespace morvane {

namespace {

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Path characters of a URL, without those that end the path ("?", "#"), name a user ("@") or
// escape ("%", "\\").
bool IsPathChar(char c) {
    return IsHostChar(c) || std::string_view("/_~!$&'()*+,;=:").find(c) != std::string_view::npos;
}

}  // namespace

Protocol::Protocol() = default;

Protocol::Protocol(std::string name) : _name(std::move(name)) {}

Protocol::~Protocol() = default;

bool Protocol::Create() {
    const GameData& game = GameData::Instance();
    auto jo = std::make_unique<JSONObject>(JSONObject::Type::OBJECT);
    // The chain stops at the first field that can't be added; joRequest then keeps its former
    // value, because the new object is moved in only at the end.
    const bool built = jo->AddField("userId", game.userId) &&
                       jo->AddField("encryptUserId", game.encryptUserId) &&
                       jo->AddField("deviceKey", game.deviceKey) && jo->AddField("token", game.token) &&
                       jo->AddField("appVer", GameData::appVer()) && jo->AddField("osType", game.osType) &&
                       jo->AddField("osVer", game.osVer);
    if (!built) return false;
    MasterData::Instance().SetVersionList(*jo);
    joRequest = std::move(jo);
    return true;
}

bool Protocol::Parse(std::unique_ptr<JSONObject> reply) {
    // Cleared first, so a command parsed again does not report an earlier redirect.
    redirect_ = false;
    // Only an object can be a reply; anything else (null included) is refused and changes nothing.
    if (!reply || reply->type != JSONObject::Type::OBJECT) return false;
    joResult = std::move(reply);
    const JSONObject& jo = *joResult;
    GameData& game = GameData::Instance();

    // A missing key reads as 0, which means success; the initial -1 therefore marks a command that
    // has taken no reply.
    resultType = jo.GetInt("resultType", 0);
    resultCode = jo.GetInt("resultCode", 0);
    nextSceneType = jo.GetInt("nextSceneType", 0);
    dialogMsg = jo.GetString("dialogMsg", "");
    serverIp = jo.GetString("serverIp", "");
    storeUrl = jo.GetString("storeUrl", "");
    newContractVerId = jo.GetInt("newContractVerId", 0);
    newPrivacyPolicyVerId = jo.GetInt("newPrivacyPolicyVerId", 0);
    game.needDispButton = jo.GetBool("needDispButton", false);
    game.isDispAtt = jo.GetBool("isDispAtt", false);
    game.needDispAutoDeckButton = jo.GetBool("needDispAutoDeckButton", false);
    game.serverDate = jo.GetString("currentDate", "");
    if (jo.HasField("userId")) {
        const int32_t id = jo.GetInt("userId", 0);
        // Saves only when the id really changes; 0 never replaces a known id.
        if (id != 0 && id != game.userId) {
            game.userId = id;
            game.Save();
        }
    }

    // Tested before resultType, so a redirect works even when the type is 0. It is still a
    // refusal, and without a client or a well-formed address redirect_ stays false.
    if (resultCode == 4) {
        Client* client = Client::Instance();
        if (client && IsServerAddress(serverIp)) {
            client->serverURL = serverIp;
            redirect_ = true;
        }
        return false;
    }
    if (resultCode == 302) {
        game.Clear();
        return false;
    }
    if (resultType != 0) return false;
    game.ParseJSON(joResult.get());  // each record reads only its own key, when present
    return true;
}

// Reads from left to right: in "game.example.org:443/a" the host ends at index 16, the port is 443
// and the rest is the path.
bool Protocol::IsServerAddress(const std::string& address) {
    size_t i = 0;
    while (i < address.size() && IsHostChar(address[i])) ++i;
    if (i == 0 || address[0] == '.' || address[0] == '-') return false;
    if (i < address.size() && address[i] == ':') {
        const size_t start = ++i;
        long port = 0;
        // Five digits at most keep the number small; with ":123456" the loop stops before the 6,
        // which then fails the test for "/".
        while (i < address.size() && address[i] >= '0' && address[i] <= '9' && i - start < 5) {
            port = port * 10 + (address[i] - '0');
            ++i;
        }
        if (i == start || port == 0 || port > 65535) return false;
    }
    if (i == address.size()) return true;
    if (address[i] != '/') return false;
    for (; i < address.size(); ++i) {
        if (!IsPathChar(address[i])) return false;
    }
    return true;
}

}  // namespace morvane
