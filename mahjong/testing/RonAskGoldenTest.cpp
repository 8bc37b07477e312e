// Over the first matches of the golden self-play log: the ron check evaluates a hand only when the open tile
// is one of the seat's waits, which is sound only if the evaluation never finds han on any other tile. The
// controller's ron-ask seam evaluates every ask in full, waits or not, beside the play.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/testing/OfflineMatch.h"

namespace morvane {
namespace {

using S = mahjong::MJLogicSys;

struct RonAsks {
    int waits = 0;
    int others = 0;
    int winningWaits = 0;
    int hanOffTheWaits = 0;
    std::string firstHanOffTheWaits;
};

RonAsks asks;

// The full evaluation of the ask, leaving the evaluation's working state as the play left it.
void EvaluateEveryAsk(int who, bool wait) {
    const int agarihai = S::AGARIHAI;
    const auto stack = S::M_STACK;
    const int stackTop = S::MENTSU_SP;
    const int handDora = S::HAND_DORA;
    mahjong::YakuListArray list{};
    const int value = S::GetAgariYaku(S::YAKU_DATA[who], S::TEHAI[who], S::FURO_HAI[who], S::FURO_TYPE[who],
                                      S::WAMPAI, list, S::MAH_RULE);
    S::AGARIHAI = agarihai;
    S::M_STACK = stack;
    S::MENTSU_SP = stackTop;
    S::HAND_DORA = handDora;
    const bool han = ((value >> 8) & 0xFF) != 0;
    ++(wait ? asks.waits : asks.others);
    if (!han) return;
    if (wait) {
        ++asks.winningWaits;
        return;
    }
    if (asks.hanOffTheWaits++ == 0) {
        std::ostringstream what;
        what << "seat " << who << " tile " << S::YAKU_DATA[who].RON << " hand";
        for (int code : S::TEHAI[who]) what << ' ' << code;
        asks.firstHanOffTheWaits = what.str();
    }
}

class ProbeGuard {
public:
    ProbeGuard() { mahjong::GameController::ronAskProbe = EvaluateEveryAsk; }
    ~ProbeGuard() { mahjong::GameController::ronAskProbe = nullptr; }
    ProbeGuard(const ProbeGuard&) = delete;
    ProbeGuard& operator=(const ProbeGuard&) = delete;
};

TEST(RonAskGolden, EvaluationFindsNoHanOffTheSeatsWaits) {
    constexpr uint64_t kFirstSeed = 42;
    constexpr int kMatches = 200;
    std::ifstream golden(ZEP52_SELFPLAY_LOG);
    ASSERT_TRUE(golden) << ZEP52_SELFPLAY_LOG;
    asks = RonAsks{};
    ProbeGuard probe;
    std::string expected;
    for (int i = 0; i < kMatches; ++i) {
        OfflineMatch match(kFirstSeed + static_cast<uint64_t>(i));
        ASSERT_TRUE(match.Play()) << match.failure();
        // The seam only watches: the play stays the golden log's, line by line.
        std::getline(golden, expected);
        ASSERT_EQ(expected,
                  "match " + std::to_string(i + 1) + " (seed " + std::to_string(kFirstSeed + i) + ")");
        for (const std::string& line : match.log()) {
            ASSERT_TRUE(std::getline(golden, expected));
            ASSERT_EQ(expected, "  " + line) << "match " << i + 1;
        }
    }
    EXPECT_EQ(asks.hanOffTheWaits, 0) << asks.firstHanOffTheWaits;
    // The seam saw both kinds of ask, and its evaluation finds the wins on waits.
    std::printf("asks on waits %d (%d with han), elsewhere %d\n", asks.waits, asks.winningWaits, asks.others);
    EXPECT_GT(asks.others, asks.waits);
    EXPECT_GT(asks.winningWaits, 10);
}

}  // namespace
}  // namespace morvane
