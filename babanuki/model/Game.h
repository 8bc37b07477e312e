#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "babanuki/model/Command.h"
#include "babanuki/model/Player.h"
#include "match/ingame/CyalumeInfo.h"

namespace morvane {
class ByteBuffer;
namespace protocol {
class beginSingleOldMaid;
}
}  // namespace morvane

namespace morvane::babanuki {

class NoticeMatchingComplete;
class SuccessOchimodori;

// The Old Maid match state: the seats and their hands, the notice queue, the mode switches and the
// single-play statistics. One instance lives for the process (Instance); headless drivers may make
// their own. Written by the controller when notices run, by the online client when a match is matched
// or rejoined, and by the scene. Main thread only.
class Game {
public:
    static constexpr float DEFAULT_TIME_BASE = 5.0f;
    static constexpr float DEFAULT_TIME_LONG = 25.0f;
    static constexpr float DEFAULT_TIME_SUB = 5.0f;

    // One pair a seat threw to the table, in the order of throwing.
    struct FieldHistory {
        int32_t who = 0;
        int32_t cardId0 = 0;
        int32_t cardId1 = 0;
    };

    static Game& Instance();
    Game();
    ~Game();

    // Resets the match state for a new match (the notice queue emptied); keeps the rejoin data, the stamp
    // list, the start seat and the pair history.
    void Clear();
    void InitSinglePlay(const protocol::beginSingleOldMaid& reply);
    void InitMultiPlay(const NoticeMatchingComplete& matchingComplete);
    void InitOchimodori(std::shared_ptr<const SuccessOchimodori> successOchimodori);
    // Ends an online match (the match client closes its connection) and empties the notice queue.
    void EndGame();
    // Closes the online match connection when the online client exists.
    void Disconnect();
    // Each seat's hand becomes the given codes, in order.
    void DealCard(const std::array<std::vector<int32_t>, 4>& hands);
    // The game notice of that name read from the buffer; none for a name that is dropped. A notice whose
    // fields could not be read comes back with Parsed() false.
    static std::shared_ptr<Command> ParseNoticeCommand(const std::string& name, ByteBuffer& buffer);

    babanuki::Player* MyPlayer() const { return Player(myPlayerIndex); }
    // None outside 0-3 and for an empty slot.
    babanuki::Player* Player(int32_t index) const;
    babanuki::Player* PlayerFromMe(int32_t k) const { return Player(IndexFromMe(k)); }
    int32_t IndexFromMe(int32_t k) const { return (k + myPlayerIndex) % 4; }
    // 0 for the local seat, then the following seats in turn order.
    int32_t SeatIndex(int32_t index) const { return (index - myPlayerIndex + 4) % 4; }
    int32_t RemainPlayers() const;
    // The hand text of the single-play reply: codes joined by "|"; empty, unparsable and zero pieces are
    // skipped.
    static std::vector<int32_t> ParseCardList(const std::string& text);
    // Fills a missing guide member from the player's home card, else from the local seat's favourite card.
    void SetupGuideMemberInfo();

    // Set by the online client when it is created: the end of an online match (login allowed again, the
    // connection closed, the stored match record cleared) and closing the connection alone.
    static inline std::function<void()> onlineEnd;
    static inline std::function<void()> onlineDisconnect;

    bool isInited = false;
    bool isOchimodori = false;
    bool isInplay = false;
    bool isOnlineMulti = false;
    bool isHonninPresent = false;
    bool isGeininPresent = false;
    bool isFinished = false;
    std::deque<std::shared_ptr<Command>> noticeCommands;
    int32_t lastCommandIndex = 0;
    std::shared_ptr<const SuccessOchimodori> ochimodoriDat;
    std::vector<int32_t> stampList;
    bool autoPlayActive = false;
    bool autoPlayShuffleActive = false;
    bool guideActive = true;
    bool showShutamp = true;
    bool isBonusTime = false;
    bool enableTimer = false;
    std::array<std::shared_ptr<babanuki::Player>, 4> players;
    int32_t startPlayerIndex = 0;
    int32_t myPlayerIndex = -1;
    int32_t currentPlayerIndex = -1;
    int32_t lastRanking = 0;
    // Seconds: the time of one action, and the local seat's long time bank for the match.
    float timeBase = DEFAULT_TIME_BASE;
    float timeLong = DEFAULT_TIME_LONG;
    // The running basic event (8 = grand prix) and its parameters.
    int32_t basicEventType = 0;
    int32_t basicEventParam1 = 0;
    int32_t basicEventParam2 = 0;
    // Single play: each seat's dealt hand from the server reply; none otherwise.
    std::shared_ptr<std::array<std::vector<int32_t>, 4>> singleDeck;
    // Single-play statistics for the end report: jokers the local seat took, shuffle and glasses used.
    int32_t singleRecordJokerCnt = 0;
    int32_t singleRecordShuffleCnt = 0;
    int32_t singleRecordUseJokerGlassesCnt = 0;
    std::vector<FieldHistory> fieldHistoryList;
    int32_t guideMemberId = 0;
    std::vector<CyalumeInfo> cyalumeDeck;
    // Indexes into cyalumeDeck of the glow sticks switched on, in switching order.
    std::vector<int32_t> cyalumeActive;
    // The local seat finished and may leave the room; it is leaving.
    bool enableExitRoom = false;
    bool isExiting = false;
};

}  // namespace morvane::babanuki
