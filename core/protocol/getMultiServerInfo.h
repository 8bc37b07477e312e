#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"

namespace morvane::protocol {

// Asks for the match server of an online game. When isPlaying is true a match of this player is still
// running there and the caller rejoins it instead of matching.
class getMultiServerInfo : public Protocol {
public:
    getMultiServerInfo() : Protocol("getMultiServerInfo") {}
    // gameType: 1 mahjong, 2 Old Maid; matchingType: the mode chosen in the mode select.
    bool Create(int32_t gameType, int32_t matchingType);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // The match key, a 64-bit number; sent as a number or as decimal text (anything else reads 0).
    static int64_t ReadAuthKey(const JSONObject& reply);
    // The match server's fields, as both this reply and the mode select's carry them. The address
    // comes in "serverIp", the key the common reading also takes for a redirect.
    template <class Command>
    static void ReadMatchServer(const JSONObject& reply, Command& into) {
        into.multiServerIp = reply.GetString("serverIp", "");
        into.multiServerPort = reply.GetInt("serverPortNo", 0);
        into.authKey = ReadAuthKey(reply);
        into.isPlaying = reply.GetBool("isPlaying", false);
        into.gameType = reply.GetInt("gameType", 0);
    }

    std::string multiServerIp;
    int32_t multiServerPort = 0;
    int64_t authKey = 0;
    bool isPlaying = false;
    int32_t gameType = 0;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
