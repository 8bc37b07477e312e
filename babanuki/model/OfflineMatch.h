#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "babanuki/model/ControllerEvent.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/GameController.h"
#include "babanuki/model/LocalServer.h"
#include "platform/runtime/Random.h"

namespace morvane::babanuki {

// Plays one offline Old Maid match headless through the referee and the controller, with a small driver
// in place of the scene: it executes the notices one at a time, and on each turn event decides for the
// seat as the scene does (the computer seats by their think rules, the local seat by auto play, now and
// then with its shuffle item or joker glasses). After every notice it checks that the referee's and
// the match state's hands are equal as sequences and that the 27 cards are all there once; at the end,
// that the places are 1-4 once each and the last seat holds the joker alone.
class OfflineMatch : public EventSink {
public:
    struct Totals {
        int matches = 0;
        int notices = 0;
        int takes = 0;
        int shuffles = 0;
        int jokerGlasses = 0;
        // Matches the local seat lost.
        int localLosses = 0;
    };

    // The seat items and the local seat are drawn from the seed too.
    explicit OfflineMatch(uint64_t seed);

    // Plays to the end; false when an invariant failed (failure() says which, with the hands).
    bool Play();

    void EnqueueEvent(std::unique_ptr<ControllerEvent> ev) override;

    const std::string& failure() const { return failure_; }
    const Totals& totals() const { return totals_; }
    const Game& game() const { return game_; }
    // The places of seats 0-3.
    std::vector<int32_t> Rankings() const;

private:
    bool Check();
    bool CheckEnd();
    void Act();
    void Arrange(int32_t who);
    void Take(int32_t who, int32_t from);
    bool SceneCanShuffle() const;
    bool Fail(const std::string& what);
    std::string Hands() const;

    Game game_;
    GameController controller_;
    std::unique_ptr<LocalServer> server_;
    platform::Random random_;
    std::unique_ptr<EvtTurnPlayer> turn_;
    bool ended_ = false;
    std::string failure_;
    Totals totals_;
};

}  // namespace morvane::babanuki
