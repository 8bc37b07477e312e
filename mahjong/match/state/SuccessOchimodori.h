// Partial: the notice list and the time bank only; parsing the rejoin reply comes with the match.
#pragma once

#include <memory>
#include <vector>

#include "mahjong/match/state/Command.h"

namespace morvane::mahjong {

// The parsed rejoin reply of an online match.
class SuccessOchimodori {
public:
    // The notices of the hand so far, in server order.
    std::vector<std::shared_ptr<NoticeCommand>> commandList;
    // The local seat's remaining time bank, in seconds.
    float remainChoukoTime = 0;
};

}  // namespace morvane::mahjong
