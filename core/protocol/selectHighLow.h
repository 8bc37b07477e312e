#pragma once

#include <cstdint>
#include <memory>

#include "core/Protocol.h"
#include "data/highLowInfo.h"

namespace morvane::protocol {

// One high & low call with a bet; the reply tells whether it won, the card drawn and the new state.
class selectHighLow : public Protocol {
public:
    selectHighLow() : Protocol("selectHighLow") {}
    bool Create(int32_t betCnt, int32_t selectType);
    bool Parse(std::unique_ptr<JSONObject> reply) override;

    bool isSuccess = false;
    int32_t resultCardId = 0;
    std::shared_ptr<morvane::highLowInfo> highLowInfo;

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
