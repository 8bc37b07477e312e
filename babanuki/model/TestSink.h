#pragma once

#include <memory>
#include <string>
#include <vector>

#include "babanuki/model/ControllerEvent.h"

namespace morvane::babanuki::testing {

// Records the controller's events as short texts: "deal", "drop 0:101/201", "take 1<0 @2 #500",
// "turn 1<0", "agari 3", "shuffle 2 t3 0>2 2>0", "glasses 0 2", "end", "start 1".
class TraceSink : public EventSink {
public:
    void EnqueueEvent(std::unique_ptr<ControllerEvent> ev) override;
    std::vector<std::string> trace;
    std::vector<std::unique_ptr<ControllerEvent>> events;
};

}  // namespace morvane::babanuki::testing
