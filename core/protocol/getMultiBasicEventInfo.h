#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/RouletteInfo.h"
#include "data/bingoInfo.h"
#include "data/gpInfo.h"
#include "data/highLowInfo.h"
#include "data/jigsawPuzzleInfo.h"

namespace morvane::protocol {

// The player's state in one event (grand prix 8, high & low 9, bingo 10, roulette 11, jigsaw 12). A
// reply normally carries the record of the event asked for; the others stay null.
class getMultiBasicEventInfo : public Protocol {
public:
    getMultiBasicEventInfo() : Protocol("getMultiBasicEventInfo") {}
    bool Create(int32_t eventType);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::gpInfo> gpInfo;
    std::shared_ptr<morvane::highLowInfo> highLowInfo;
    std::shared_ptr<morvane::bingoInfo> bingoInfo;
    std::shared_ptr<RouletteInfo> rouletteInfo;
    std::shared_ptr<morvane::jigsawPuzzleInfo> jigsawPuzzleInfo;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
