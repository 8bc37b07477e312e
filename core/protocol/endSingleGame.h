#pragma once

#include <cstdint>

#include "core/Protocol.h"

namespace morvane::mahjong {
class Record;
}

namespace morvane::protocol {

// Reports the end of an offline mahjong match: the final points of the four seats and the player's
// play record, which the server turns into rewards and statistics. The caller reads the end-of-match
// result from joResult.
class endSingleGame : public Protocol {
public:
    endSingleGame() : Protocol("endSingleGame") {}
    bool Create(int64_t gameTransactionId, bool isRetry, const mahjong::Record& record);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
