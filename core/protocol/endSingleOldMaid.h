#pragma once

#include <cstdint>
#include <vector>

#include "core/Protocol.h"

namespace morvane::protocol {

// Reports the end of an offline Old Maid match with the seats' finishing ranks and the items used.
// The caller reads the end-of-match result from joResult.
class endSingleOldMaid : public Protocol {
public:
    // The end-of-play record the Old Maid scene fills.
    class EndSingleGameParam {
    public:
        struct SeatRanking {
            int32_t ranking = 0;
        };
        struct ConsumeCyalume {
            int32_t cyalumeId = 0;
            int32_t cnt = 0;
        };

        void ClearSeatRanking() { seatRankingList.clear(); }
        void AddSeatRanking(int32_t ranking) { seatRankingList.push_back({ranking}); }
        // One more use of the glow stick: its entry's count goes up, a new one starts at 1.
        void UseCyalume(int32_t cyalumeId);

        // One per seat, in seat order.
        std::vector<SeatRanking> seatRankingList;
        // Each glow stick at most once.
        std::vector<ConsumeCyalume> ConsumeCyalumeList;
        int32_t consumeShuffleItemCnt = 0;
        int32_t consumeJokerGlassesCnt = 0;
        int32_t jokerCnt = 0;
    };

    endSingleOldMaid() : Protocol("endSingleOldMaid") {}
    // Without a param only the transaction id and the retry flag are sent.
    bool Create(int64_t gameTransactionId, bool isRetry, const EndSingleGameParam* param);

private:
    // The envelope alone would be a request without this command's keys.
    using Protocol::Create;
};

}  // namespace morvane::protocol
