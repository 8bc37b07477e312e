#pragma once

#include <cstdint>
#include <vector>

namespace morvane {
class ByteBuffer;
}

namespace morvane::babanuki {

// The fields of the Old Maid messages from client to server, written after the message name. Times are
// seconds in memory and signed milliseconds on the wire; an infinite time is sent as the smallest int.
class BabanukiMessages {
public:
    static constexpr const char* MATCHING = "matching";
    static constexpr const char* READY_TO_BEGIN_GAME = "readyToBeginGame";
    static constexpr const char* READY_TO_RECEIVE_DEAL_CARD = "readyToReceiveDealCard";
    static constexpr const char* TAKE_CARD = "takeCard";
    static constexpr const char* TURN_END = "turnEnd";
    static constexpr const char* SHUFFLE_CARD = "shuffleCard";
    static constexpr const char* USE_JOKER_GLASSES = "useJokerGlasses";
    static constexpr const char* TALK = "talk";
    static constexpr const char* SWITCH_CYALUME = "switchCyalume";
    static constexpr const char* SHAKE_CYALUME = "shakeCyalume";
    static constexpr const char* EXIT_ROOM = "exitRoom";

    struct Matching {
        int32_t coinUpTicketId = 0;
        int32_t cardExpUpTicketId = 0;
        int32_t useHeartCnt = 0;
        int32_t stampDeckId = 0;
        int32_t cyalumeDeckId = 0;
        int32_t cardDeckId = 0;
        int32_t gpCardDeckId = 0;
        bool enableGBT = false;
        int32_t totalPctg = 0;
    };

    static int32_t TimeMs(float seconds);
    static void WriteMatching(ByteBuffer& b, const Matching& m);
    static void WriteTakeCard(ByteBuffer& b, int32_t cardIndex, float remainTime);
    static void WriteTurnEnd(ByteBuffer& b, const std::vector<int32_t>& deck,
                             const std::vector<int32_t>& appealIndexList, float remainTime);
    // shuffleCard and useJokerGlasses carry the time alone.
    static void WriteTime(ByteBuffer& b, float remainTime);
    static void WriteTalk(ByteBuffer& b, int32_t shutampId);
    static void WriteSwitchCyalume(ByteBuffer& b, int32_t index, bool on);
};

}  // namespace morvane::babanuki
