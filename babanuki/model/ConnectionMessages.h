#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "babanuki/model/Command.h"
#include "match/ingame/CyalumeInfo.h"

namespace morvane::babanuki {

// Matchmaking progress: entries so far and entries needed.
class noticeMatching : public Command {
public:
    explicit noticeMatching(ByteBuffer& buffer) { Read(buffer); }
    bool ParseMessage(ByteBuffer& buffer) override;

    int32_t count = 0;
    int32_t max = 0;
};

// The four seats of a completed matching, the stamps, the bonus flags and the local glow sticks.
class NoticeMatchingComplete : public Command {
public:
    struct MemberInfo {
        std::string userId;
        int32_t userType = 0;
        int32_t cardId = 0;
        int32_t iconId = 0;
        int32_t syogoId = 0;
        int32_t syogoCnt = 0;
        int32_t playerRank = 0;
        std::string playerName;
        float issuiRyoku = 0;
        int32_t shuffleItemCnt = 0;
        int32_t jokerGlassesCnt = 0;
    };

    explicit NoticeMatchingComplete(ByteBuffer& buffer) { Read(buffer); }
    NoticeMatchingComplete() = default;
    // The glow-stick tail is tolerant: a read failure inside it keeps what was read.
    bool ParseMessage(ByteBuffer& buffer) override;

    std::vector<MemberInfo> memberInfoList;
    std::vector<int32_t> shutampList;
    bool isBonusTime = false;
    int32_t basicEventType = 0;
    int32_t basicEventParam1 = 0;
    int32_t basicEventParam2 = 0;
    int32_t guideMemberId = 0;
    std::vector<CyalumeInfo> cyalumeDeck;
};

class NoticeCommand;

// The rejoin reply: the saved messages of the match so far, the time banks and the glow-stick states.
class SuccessOchimodori : public Command {
public:
    explicit SuccessOchimodori(ByteBuffer& buffer) { Read(buffer); }
    SuccessOchimodori() = default;
    // Read only when the saved messages hold the matching result; any read failure keeps what was read.
    bool ParseMessage(ByteBuffer& buffer) override;

    std::shared_ptr<NoticeMatchingComplete> noticeMatchingComplete;
    // The indexed notices of the history, in server order.
    std::vector<std::shared_ptr<NoticeCommand>> commandList;
    // Seconds.
    float remainChoukoTime = 0;
    float remainBasicTime = 0;
    std::vector<int32_t> cyalumeState;
    int32_t remainJokerGlassesTurn = 0;
};

class NoticeError : public Command {
public:
    explicit NoticeError(ByteBuffer& buffer) { Read(buffer); }
    bool ParseMessage(ByteBuffer& buffer) override;

    int32_t resultType = 0;
    int32_t resultCode = 0;
    int32_t sceneType = 0;
    std::string dialogMsg;
};

// The keep-alive probe, answered by the match client itself.
class ClientKeepAlive : public Command {
public:
    explicit ClientKeepAlive(ByteBuffer& buffer) { Read(buffer); }
    bool ParseMessage(ByteBuffer& buffer) override;

    std::string time;
};

}  // namespace morvane::babanuki
