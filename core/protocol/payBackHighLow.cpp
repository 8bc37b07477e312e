#include "core/protocol/payBackHighLow.h"

#include "core/protocol/ReplyFields.h"

namespace morvane::protocol {

bool payBackHighLow::Parse(std::unique_ptr<JSONObject> reply) {
    if (!Protocol::Parse(std::move(reply))) return false;
    highLowInfo = ReplyFields::Record<morvane::highLowInfo>(*joResult, "highLowInfo");
    return true;
}

}  // namespace morvane::protocol
