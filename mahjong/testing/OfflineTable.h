#pragma once

#include <optional>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MatchContext.h"
#include "mahjong/rules/SeatActions.h"
#include "mahjong/testing/RecordingScene.h"
#include "mahjong/testing/TestMatch.h"
#include "platform/runtime/Random.h"

namespace morvane::mahjong::test {

// The one offline table of tests, self-play and benchmarks, and the guard of the process-wide state it
// touches. Creating it resets every engine static, the wall, the card lookup and the table rules, binds the
// generators, and builds four seats (the local seat a MyPlayer, the others NpcPlayers, named "seat0" to
// "seat3", all acting through actions) with the starting score; the round controller reports to scene.
// Destroying it unbinds the generators and puts back the match context it replaced.
//
//     SilentSeatActions silent;
//     OfflineTable table(&silent, {.wallRandom = &random});
//     table.field().Haipai();
//     table.gc().StartGame();             // the events are in table.scene.eventQueue
class OfflineTable {
public:
    struct Options {
        int startPoints = 25000;
        int myPlayerIndex = 0;
        // The wall's and the computer players' generators (they may be one); null leaves each its own.
        platform::Random* wallRandom = nullptr;
        platform::Random* cpuRandom = nullptr;
        // The match whose table is set up, reset by the caller; null for the table's own TestMatch.
        MatchContext* match = nullptr;
    };

    OfflineTable(SeatActions* actions, const Options& options);
    ~OfflineTable();
    OfflineTable(const OfflineTable&) = delete;
    OfflineTable& operator=(const OfflineTable&) = delete;

    GameController& gc() { return scene.gameController; }
    FieldData& field() const { return match_->Table(); }
    // The seat; a missing seat is a fault of the test.
    Player& P(int seat) const;
    // The table's own match; null when the caller gave one.
    TestMatch* testMatch() { return own_ ? &*own_ : nullptr; }

    RecordingScene scene;

private:
    std::optional<TestMatch> own_;
    MatchContext* match_ = nullptr;
    MatchContext* previous_ = nullptr;
};

}  // namespace morvane::mahjong::test
