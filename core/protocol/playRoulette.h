#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/RouletteInfo.h"

namespace morvane::protocol {

// One spin of the roulette with a bet; the reply is the prize and the event's new state.
class playRoulette : public Protocol {
public:
    playRoulette() : Protocol("playRoulette") {}
    bool Create(int32_t betCnt);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    // The prize as a reward kind, its id and its count.
    int32_t rewardType = 0;
    int32_t rewardId = 0;
    int32_t rewardCnt = 0;
    // The prize text.
    std::string discription;
    std::shared_ptr<RouletteInfo> rouletteInfo;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
