#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/match/state/Command.h"
#include "mahjong/match/state/Record.h"
#include "mahjong/match/state/StartGameInfo.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MatchContext.h"
#include "match/ingame/CyalumeInfo.h"
#include "match/net/ByteBuffer.h"

namespace morvane::protocol {
class beginSingleGame;
}

namespace morvane::mahjong {

class NoticeMatchingComplete;
class SuccessOchimodori;

// The one mahjong match state of the process: the table, the seats and stamps of the match, the local
// player's record, the mode flags and in-match options, the server's notices waiting to execute, the
// rejoin data and the glow sticks. Re-initialised for every match; the rules reach it as their
// MatchContext.
class Game : public MatchContext {
public:
    enum TAKU_TYPE : int { TAKU_1500 = 0, TAKU_25000 = 1 };

    static Game& Instance();

    // Starts a fresh match state: a new start data, table and record, every mode flag off except East-only
    // play, no event, the timer off, no glow sticks; it becomes the rules' current match. The notice queue,
    // the last notice index, the options, the table type and the rejoin data are kept.
    void Init();
    // Init after emptying the notice queue; not in play any more.
    void Clear();
    void InitSinglePlay(const protocol::beginSingleGame& reply);
    void InitMultiPlay(const NoticeMatchingComplete& notice);
    // False when the reply carries no matching data.
    bool InitOchimodori(std::shared_ptr<SuccessOchimodori> data);
    // The online match is over, cancelled or failed: the connection closes and queued notices go.
    void EndGame();
    // Closes the online match connection, when there is one.
    void Disconnect();

    // The index rule of the notice loop: a notice other than the deal and the end of the match whose index
    // is not above the last executed one is dropped (false); any other executes, an indexed one first
    // taking its index as the last. Messages without an index just execute.
    bool ExecuteNotice(Command& command, GameController& controller);

    // The round controller refused what a notice or a local action asked of it: the table no longer
    // matches the server's. The handler hears of it (tests fail on it); without one the match client
    // takes the communication-error road.
    void Refused(const std::string& what);
    std::function<void(const std::string& what)> onRefusal;

    // The message object of a received name, read from the buffer; null for a name that is not a mahjong
    // notice, and null with failed set when the message cannot be read.
    static std::shared_ptr<Command> ParseNoticeCommand(const std::string& name, ByteBuffer& buffer,
                                                       bool& failed);

    std::unique_ptr<FieldData> takuFieldData;
    StartGameInfo startGameInfo;
    Record record;
    bool isOchimodori = false;
    bool isInplay = false;
    bool isOnlineMulti = false;
    bool isIkkyoku = false;
    bool isHanchan = false;
    bool isTonpu = true;
    bool isSanma = false;
    TAKU_TYPE takuType = TAKU_1500;
    // Received notices waiting to be executed, in arrival order.
    std::deque<std::shared_ptr<Command>> noticeCommands;
    bool guideActive = true;
    bool showShutamp = true;
    bool nakiAri = true;
    bool tsumogiri = false;
    bool agariAuto = false;
    std::shared_ptr<SuccessOchimodori> ochimodoriDat;
    // Not reset between matches: the first deal of every hand sets it.
    int32_t lastCommandIndex = 0;
    int32_t basicEventType = 0;
    int32_t basicEventParam1 = 0;
    int32_t basicEventParam2 = 0;
    std::vector<CyalumeInfo> cyalumeDeck;
    // Indexes into cyalumeDeck of the sticks switched on, in the order they were.
    std::vector<int32_t> cyalumeActive;
    bool enableTimer = false;

    FieldData& Table() override { return *takuFieldData; }
    bool IsOnlineMulti() const override { return isOnlineMulti; }
    void CountLocalFuro() override { record.furoCnt++; }

private:
    Game();
};

}  // namespace morvane::mahjong
