#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/MstBannerModeSelectList.h"

namespace morvane::protocol {

// The mode select's state: whether online play is open and on what terms, its banners, whether a
// GBT watch may be used, and a match of this player still running on a match server. A reply without
// "description" is refused.
class getMultiOpenInfo : public Protocol {
public:
    getMultiOpenInfo() : Protocol("getMultiOpenInfo") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    int32_t openEventType = 0;
    int32_t heartBetCnt = 3;
    bool isCheckUseGbtItem = false;
    // A deck error to show instead of the mode select.
    std::string deckMsg;
    bool isOpen = false;
    std::string description;
    std::shared_ptr<MstBannerModeSelectList> mstBannerModeSelectList;
    std::string multiServerIp;
    int32_t multiServerPort = 0;
    int64_t authKey = 0;
    bool isPlaying = false;
    int32_t gameType = 0;
};

}  // namespace morvane::protocol
