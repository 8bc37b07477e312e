#pragma once
// The mahjong messages without an index: matching complete (the seats of the match), the seats' online
// flags, stamps, glow-stick shakes and the start of the game.

#include <vector>

#include "mahjong/match/state/Command.h"
#include "mahjong/match/state/StartGameInfo.h"
#include "match/ingame/CyalumeInfo.h"

namespace morvane::mahjong {

class NoticeMatchingComplete : public Command {
public:
    // The glow-stick slots of the match panel; a longer list is cut to them.
    static constexpr int kMaxCyalume = 5;

    bool ParseMessage(ByteBuffer& buffer) override;

    std::vector<StartGameInfo::MemberInfo> memberInfoList;
    std::vector<int> shutampList;
    bool isBonusTime = false;
    int basicEventType = 0;
    int basicEventParam1 = 0;
    int basicEventParam2 = 0;
    int homeMemberId = 0;
    // The local player's glow sticks, each not used yet.
    std::vector<CyalumeInfo> cyalumeList;
};

class NoticePlayerList : public Command {
public:
    bool ParseMessage(ByteBuffer& buffer) override;

    bool online[4] = {false, false, false, false};
    bool waiting[4] = {false, false, false, false};
};

class NoticeTalk : public Command {
public:
    bool ParseMessage(ByteBuffer& buffer) override;

    int who = 0;
    int shutampId = 0;
};

class NoticeShakeCyalume : public Command {
public:
    bool ParseMessage(ByteBuffer& buffer) override;

    int who = 0;
    std::vector<int> cyalumeIds;
};

// The match scene starts the introduction on it.
class NoticeBeginGame : public Command {
public:
    bool ParseMessage(ByteBuffer&) override { return true; }
};

}  // namespace morvane::mahjong
