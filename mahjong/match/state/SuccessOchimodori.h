#pragma once

#include <memory>
#include <vector>

#include "mahjong/match/state/Command.h"
#include "mahjong/match/state/MatchNotices.h"

namespace morvane::mahjong {

// The rejoin reply of an online match: the saved messages of the match so far (its matching data and
// the notices of the current hand), the local seat's remaining times and, with glow sticks in the
// match, their states.
class SuccessOchimodori : public Command {
public:
    bool ParseMessage(ByteBuffer& buffer) override;

    // The saved matching message; a reply without one cannot be rejoined.
    std::shared_ptr<NoticeMatchingComplete> matchingComplete;
    // The indexed notices of the hand so far, in server order.
    std::vector<std::shared_ptr<NoticeCommand>> commandList;
    // The local seat's remaining time bank and basic time, in seconds.
    float remainChoukoTime = 0;
    float remainBasicTime = 0;
    int hayauchiCount = 0;
    // Indexes of the glow sticks switched on, in the order they were.
    std::vector<int> cyalumeActive;
};

}  // namespace morvane::mahjong
