// Partial: the event queue the round controller reports to; phases, views and the move timer come with the
// scene.
#pragma once

#include <deque>

#include "mahjong/rules/ControllerEvent.h"
#include "mahjong/rules/ControllerEventSink.h"
#include "mahjong/rules/GameController.h"

namespace morvane {

// The mahjong match scene.
class MahjongScene : public mahjong::ControllerEventSink {
public:
    // Queues an event for the frame step; dropped while a rejoin replays past notices, so the replay shows
    // nothing.
    void EnqueueEvent(const mahjong::ControllerEvent& ev) override;
    void StopTimer() override;

    mahjong::GameController gameController;
    // Events waiting to be shown, oldest first.
    std::deque<mahjong::ControllerEvent> eventQueue;
};

}  // namespace morvane
