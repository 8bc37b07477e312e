#pragma once

#include <deque>

#include "mahjong/rules/ControllerEventSink.h"
#include "mahjong/rules/GameController.h"

namespace morvane::mahjong::test {

// Stands in for the match scene: it owns the table's round controller and keeps every event it raises, in
// order, dropping them during a rejoin replay as the scene does.
class RecordingScene : public ControllerEventSink {
public:
    void EnqueueEvent(const ControllerEvent& ev) override {
        if (!gameController.inOchimodori()) eventQueue.push_back(ev);
    }
    void StopTimer() override { ++timerStops; }

    GameController gameController;
    std::deque<ControllerEvent> eventQueue;
    int timerStops = 0;
};

}  // namespace morvane::mahjong::test
