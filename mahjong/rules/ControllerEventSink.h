#pragma once

#include "mahjong/rules/ControllerEvent.h"

namespace morvane::mahjong {

// What the round controller reports to: the match scene implements it (tests and self-play their own
// recorders), so the rules never include the scene.
class ControllerEventSink {
public:
    virtual ~ControllerEventSink() = default;

    // One event for the scene's queue; the scene shows them one at a time.
    virtual void EnqueueEvent(const ControllerEvent& ev) = 0;
    // Stops the local seat's move timer.
    virtual void StopTimer() = 0;
};

}  // namespace morvane::mahjong
