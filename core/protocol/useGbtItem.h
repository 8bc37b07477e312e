#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Protocol.h"
#include "data/MstBannerModeSelectList.h"

namespace morvane::protocol {

// Uses a GBT watch to enter the golden bet time; the reply is the mode select's state under it.
class useGbtItem : public Protocol {
public:
    useGbtItem() : Protocol("useGbtItem") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    int32_t openEventType = 0;
    int32_t heartBetCnt = 2;
    bool isCheckUseGbtItem = false;
    bool isOpen = false;
    std::string description;
    std::shared_ptr<MstBannerModeSelectList> mstBannerModeSelectList;
};

}  // namespace morvane::protocol
