#pragma once

#include <memory>

#include "core/Protocol.h"
#include "data/highLowInfo.h"

namespace morvane::protocol {

// Takes the winnings of the high & low streak; the reply is the event's new state.
class payBackHighLow : public Protocol {
public:
    payBackHighLow() : Protocol("payBackHighLow") {}
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    std::shared_ptr<morvane::highLowInfo> highLowInfo;
};

}  // namespace morvane::protocol
