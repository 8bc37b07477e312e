// The online mahjong match: reading and executing one recorded hand's notices (frames to controller
// events), and one refereed hand of the match stand-in with four computer seats.
#include <benchmark/benchmark.h>

#include <deque>
#include <functional>

#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/SilentSeatActions.h"
#include "standin/MahjongTable.h"

namespace {

using standin::mahjong::MahjongTable;

// Owns copies of the name and the field bytes, so a recorded hand can be replayed after the table
// that sent it is gone.
struct Frame {
    std::string name;
    standin::Bytes fields;
};

// Runs one table to its end with the given humans answering as a client that passes on everything.
std::vector<Frame> PlayTable(std::array<bool, 4> humans, bool keepFrames) {
    // The table is driven through callbacks: the first collects messages, the second keeps the
    // next step to run, and the third drops its text. Only seat 0 is answered below, and both
    // callers leave seats 1 to 3 to the computer.
    std::array<standin::mahjong::TableSeat, 4> seats;
    for (int s = 0; s < 4; ++s) seats[s] = {humans[s], "S"};
    std::vector<Frame> frames;
    std::function<void()> pending;
    std::deque<Frame> inbox;
    MahjongTable table(
        {.seed = 5}, seats,
        [&](int seat, const std::string& name, const standin::Bytes& fields) {
            // Takes messages for seat 0 and those with a negative seat number. Without a human in
            // seat 0 the inbox stays empty and the game advances through pending alone.
            if (seat <= 0 && humans[0]) inbox.push_back({name, fields});
        },
        [&](std::chrono::milliseconds, std::function<void()> fn) { pending = std::move(fn); },
        [](int, const std::string&) {});
    table.Start();
    if (humans[0]) table.OnMessage(0, "readyToBeginGame", {});
    while (!table.Finished()) {
        // Messages are answered before the pending step runs, so seat 0 has reacted to what it was
        // sent before the table moves on.
        if (!inbox.empty()) {
            // Copied rather than referenced, since pop_front destroys the element and OnMessage
            // may push further messages into the inbox.
            Frame f = inbox.front();
            inbox.pop_front();
            if (keepFrames) frames.push_back(f);
            if (f.name == "noticeBeginGame") table.OnMessage(0, "readyToReceiveHaipai", {});
            // Two cases call for a discard: a draw notice whose third field byte is 0, with the
            // size checked before that byte is read, and a deal that leaves slot 13, the
            // fourteenth tile, filled. Both throw the tile in slot 13.
            if ((f.name == "noticeTsumohai" && f.fields.size() > 2 && f.fields[2] == 0) ||
                (f.name == "noticeHaipai" && table.HandOf(0)[13] != 0))
                table.OnMessage(0, "sutehai",
                                standin::MatchWriter().Byte(0).Byte(13).Byte(0).Int(0).Short(0).Data());
            // The closing notice was stored above, so a recording includes the end of its hand.
            // When nothing is recorded, the next hand is asked for and play goes on until the
            // table is finished.
            if (f.name == "noticeRyukyoku" || f.name == "noticeHoora" || f.name == "noticeRon") {
                if (keepFrames) return frames;  // one hand is enough
                table.OnMessage(0, "nextTaikyoku", {});
            }
            continue;
        }
        // With no message and no scheduled step nothing can advance the table, so the loop would
        // otherwise spin forever.
        if (!pending) break;
        // The step is moved out and the slot cleared before the call, because running it may
        // schedule the next one into pending.
        auto fn = std::move(pending);
        pending = nullptr;
        fn();
    }
    return frames;
}

void BM_ExecuteRecordedHand(benchmark::State& state) {
    // Recorded once outside the timed loop, so the referee's work is not part of the result.
    const std::vector<Frame> hand = PlayTable({true, false, false, false}, true);
    morvane::mahjong::Game& game = morvane::mahjong::Game::Instance();
    game.Clear();
    morvane::mahjong::test::SilentSeatActions silent;
    morvane::mahjong::test::OfflineTable table(&silent, {.match = &game});
    size_t events = 0;
    for (auto _ : state) {
        // Set back because each iteration executes the same notices again from the first one.
        game.lastCommandIndex = 0;
        for (const Frame& f : hand) {
            morvane::ByteBuffer buffer(f.fields, static_cast<int32_t>(f.fields.size()));
            bool failed = false;
            // A frame that yields no command is skipped, though it still counts in the "notices"
            // counter.
            auto command = morvane::mahjong::Game::ParseNoticeCommand(f.name, buffer, failed);
            if (command) game.ExecuteNotice(*command, table.gc());
        }
        // The events are counted and then dropped; without the clear the queue would grow and
        // earlier events would be counted again. kAvgIterations later divides the sum by the
        // iterations.
        events += table.scene.eventQueue.size();
        table.scene.eventQueue.clear();
    }
    state.counters["notices"] = static_cast<double>(hand.size());
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExecuteRecordedHand);

void BM_RefereeHandWithFourComputerSeats(benchmark::State& state) {
    // The seed is fixed, so each iteration starts from the same table.
    for (auto _ : state) benchmark::DoNotOptimize(PlayTable({false, false, false, false}, false));
}
BENCHMARK(BM_RefereeHandWithFourComputerSeats);

}  // namespace

BENCHMARK_MAIN();
