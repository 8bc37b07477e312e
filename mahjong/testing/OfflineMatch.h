#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/match/input/EventStep.h"
#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/testing/OfflineTable.h"
#include "platform/runtime/Random.h"

namespace morvane {

// Plays offline matches headless: four seats run by the computer players (the local seat by its guide
// recommendation) through LocalInputManager and the round controller. A small driver stands in for the
// match scene: it works the controller's events in order through the same EventStep the scene runs (draw,
// the acting seat's think, discard, the local pass, the computer seats' calls in seat order), with no
// waits, checking the play's invariants as it goes.
class OfflineMatch {
public:
    struct Totals {
        int matches = 0;
        int hands = 0;
        int tsumoWins = 0;
        int ronWins = 0;
        int draws = 0;
        int abortiveDraws = 0;
    };

    // A fresh match state (the match state's own, reset) on an offline table (OfflineTable) with a wall
    // generator and a players' generator seeded from seed: four seats with 25000 points, the local seat 0.
    explicit OfflineMatch(uint64_t seed);
    OfflineMatch(const OfflineMatch&) = delete;
    OfflineMatch& operator=(const OfflineMatch&) = delete;
    ~OfflineMatch();

    // Plays the match to its end; false when an invariant failed (failure() says which).
    bool Play();

    const std::string& failure() const { return failure_; }
    // One line per hand: wins with yaku, han, fu and points, or the draw; then the scores.
    const std::vector<std::string>& log() const { return log_; }
    const Totals& totals() const { return totals_; }
    // Records one line per action of every hand from now on, in the format zep52-selfplay --trace prints.
    void EnableTrace() { tracing_ = true; }
    const std::vector<std::string>& trace() const { return trace_; }
    // The final scores of seats 0-3.
    std::vector<int> Scores() const;

private:
    // Counts the own-turn actions the seats perform, and who performed them.
    class Routing : public LocalInputManager {
    public:
        void Sutehai(int who, int index) override;
        void Reach(int who, int index) override;
        void Ankan(int who, int haiId) override;
        void Kakan(int who, int haiId) override;
        void Hoora(int who) override;
        void Nukidora(int who) override;

        int turnActions = 0;
        int lastActor = -1;

    private:
        void Count(int who);
    };

    bool StartHand(bool first);
    bool Handle(const mahjong::ControllerEvent& ev);
    bool LocalTurn();
    void LocalReaction();
    bool HandEnd(const mahjong::ControllerEvent& ev, const mahjong::EventStep& step);
    bool Fail(const std::string& what);
    void TraceDeal();
    void TraceEvent(const mahjong::ControllerEvent& ev);
    // The meld the call added (or, for an added kan, grew) to the seat's melds.
    void TraceMeld(const char* what, int seat, int from);
    void Trace(const std::string& line);
    int TableTotal() const;

    platform::Random wallRandom_;
    platform::Random cpuRandom_;
    Routing routing_;
    mahjong::test::OfflineTable table_;
    mahjong::test::RecordingScene& scene_ = table_.scene;
    std::vector<std::string> log_;
    std::string failure_;
    // The first action the table refused.
    std::string refusal_;
    bool tracing_ = false;
    std::vector<std::string> trace_;
    // The seats' melds and the kan indicators shown, as the trace last saw them.
    mahjong::MJArray<mahjong::FuroHaiArray, 4> melds_{};
    int kanDoraShown_ = 0;
    Totals totals_;
    bool over_ = false;
};

}  // namespace morvane
