#pragma once
// One table of the match stand-in's mahjong referee: the seeded wall, every seat's tiles in the order the
// client keeps them, the turn, the call window, wins, draws, scores and the end of the match. It speaks to
// its seats only through the sender it is given and keeps time only through the timer it is given, so it
// runs the same inside the server and under a test.
//
//   MahjongTable table(options, seats, send, timer);
//   table.Start();                                   // the seats' "noticeMatchingComplete" was sent
//   table.OnMessage(seat, "readyToBeginGame", {});   // ... every message of a human seat
//
// Computer seats (and humans whose connection is gone) play on their own: they discard towards a ready
// hand, declare riichi when ready with a closed hand, call pon on value tiles, and win by self-draw or ron
// when the referee's own scoring (MahjongHandValue) finds a yaku and no furiten. A human seat's win is
// checked (every yaku id known, the tiles a complete hand) and settled with the payments the client
// reports; a false report ends the match for that seat.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "standin/MahjongHandValue.h"
#include "standin/MahjongTiles.h"
#include "standin/MatchFrame.h"

namespace standin::mahjong {

struct TableOptions {
    uint64_t seed = 1;
    int startScore = 25000;
    // Hands of the match before the dealer turn passes the last seat: 4 is an East-only match.
    int hands = 4;
    std::chrono::milliseconds moveTime{10000};
    // The long time bank of each seat for the whole match.
    std::chrono::milliseconds timeBank{20000};
    std::chrono::milliseconds cpuDelay{200};
    // How long a human may take to ask for the next hand.
    std::chrono::milliseconds nextHandTime{30000};
    // The enciphered end-of-match result for the last notice.
    std::function<std::string(const std::string& json)> encipherResult;
};

struct TableSeat {
    bool human = false;
    std::string name;
};

class MahjongTable {
public:
    // seat -1 sends to every human seat.
    using Sender = std::function<void(int seat, const std::string& name, const Bytes& fields)>;
    // Replaces any pending call with fn after the delay.
    using Timer = std::function<void(std::chrono::milliseconds delay, std::function<void()> fn)>;
    // A seat whose report was false: the referee answers it with "noticeError" and lets it go.
    using Expel = std::function<void(int seat, const std::string& why)>;

    MahjongTable(TableOptions options, std::array<TableSeat, 4> seats, Sender send, Timer timer, Expel expel);

    void Start();
    void OnMessage(int seat, const std::string& name, const Bytes& fields);
    // The seat's connection is gone (false) or back (true): while gone it plays like a computer seat.
    void SetConnected(int seat, bool connected);
    bool IsConnected(int seat) const { return seats_[seat].human && connected_[seat]; }

    // What a rejoining seat replays: the notices of the current hand, in order, as (name, fields).
    const std::vector<std::pair<std::string, Bytes>>& HandLog() const { return handLog_; }
    int TimeBankMs(int seat) const { return bankMs_[seat]; }

    // State for tests and the referee.
    const std::array<int, 4>& Scores() const { return scores_; }
    const Hand& HandOf(int seat) const { return hands_[seat]; }
    int Ba() const { return ba_; }
    int Kyoku() const { return kyoku_; }
    int Honba() const { return honba_; }
    int HandsPlayed() const { return handsPlayed_; }
    // Riichi sticks on the table.
    int Sticks() const { return sticks_; }
    bool Finished() const { return phase_ == Phase::Over; }
    // Scores after each settled hand, in order (the match's running record).
    const std::vector<std::array<int, 4>>& ScoreHistory() const { return history_; }
    // The riichi sticks left on the table after each settled hand.
    const std::vector<int>& StickHistory() const { return stickHistory_; }

private:
    enum class Phase { WaitBegin, WaitHaipai, Turn, Calls, HandOver, Over };
    struct Win {
        int who = 0;
        int fu = 0, han = 0, amount = 0, point = 0, pointOya = 0, takuReech = 0, manganCount = 0;
        std::vector<std::pair<int, int>> yaku;
    };

    bool Human(int seat) const { return seats_[seat].human && connected_[seat] && !expelled_[seat]; }
    bool AnyHuman() const;
    void Notice(const std::string& name, const Bytes& fields, bool indexed = true);
    void Deal();
    void Draw(int seat, bool replacement);
    void BeginTurn(int seat);
    void Discard(int seat, int index, bool riichi);
    void CpuTurn(int seat);
    // The computer seats' answers to the tile just discarded: their rons and a pon.
    void CpuCalls(int tile, int from);
    // What the computer seat's hand is worth with the tile (no yaku: it cannot win on it).
    HandValue CpuValue(int seat, int tile, bool tsumo) const;
    Win WinOf(int seat, const HandValue& value) const;
    bool Furiten(int seat) const;
    int SeatWind(int seat) const { return 49 + (seat - kyoku_ + 4) % 4; }
    void AfterDiscardWindow();
    void CloseCalls();
    void NextDraw();
    void SettleWins(const std::vector<Win>& wins, bool ron);
    void ExhaustiveDraw();
    void AbortiveDraw(int kind);
    void EndHand(bool dealerKeeps, bool honbaUp);
    void NextHandOrEnd();
    void EndMatch();
    bool ReadWin(int seat, const Bytes& fields, bool ron, Win& win);
    bool CheckWin(int seat, int winningTile, const Win& win, std::string& why);
    void Expelled(int seat, const std::string& why);
    void OnTurnAction(int seat, const std::string& name, const Bytes& fields);
    void OnCallAnswer(int seat, const std::string& name, const Bytes& fields);
    void ApplyPon(int seat, bool kan);
    void ApplyChi(int seat, int i1, int i2);
    void Ankan(int seat, int tile);
    void Kakan(int seat, int tile);
    // The seats that may take the tile just discarded (or added to a kan, robbing only).
    std::vector<int> CallersOf(int tile, int from, bool robOnly) const;
    std::vector<int> ClosedTiles(int seat) const;
    bool Tenpai(int seat) const;
    void StartClock(int seat);
    void StopClock(int seat);
    int OpenMelds(int seat) const;
    void WriteTime(MatchWriter& w, int seat) const;

    TableOptions options_;
    std::array<TableSeat, 4> seats_;
    Sender send_;
    Timer timer_;
    Expel expel_;
    std::mt19937_64 random_;

    Phase phase_ = Phase::WaitBegin;
    std::array<bool, 4> connected_{true, true, true, true};
    std::array<bool, 4> expelled_{};
    std::array<bool, 4> ready_{};
    std::array<int, 4> scores_{};
    std::array<int, 4> bankMs_{};
    std::chrono::steady_clock::time_point clockStart_;
    int ba_ = 0, kyoku_ = 0, honba_ = 0, sticks_ = 0, handsPlayed_ = 0;
    int noticeIndex_ = 0;

    std::vector<int> wall_;
    std::array<int, 14> deadWall_{};
    int wallPtr_ = 0;
    int rest_ = 0;
    int replacementsUsed_ = 0;
    std::array<Hand, 4> hands_{};
    std::array<std::vector<Meld>, 4> melds_;
    std::array<std::vector<int>, 4> discards_;
    std::array<bool, 4> riichi_{};
    std::array<bool, 4> riichiPending_{};
    std::array<bool, 4> firstTurn_{};
    int turn_ = 0;
    int lastTile_ = 0;
    int lastFrom_ = -1;
    bool robbing_ = false;
    // The call window: who may answer, who has, and the best answer so far.
    std::vector<int> callers_;
    std::vector<int> answered_;
    std::vector<Win> rons_;
    std::vector<Win> cpuRons_;
    int cpuCaller_ = -1;
    // A computer seat let a winning tile pass since its last discard (for the rest of the hand in riichi).
    std::array<bool, 4> missed_{};
    // The tile the seat in turn drew for this turn; 0 after a call.
    int drawnTile_ = 0;
    int callSeat_ = -1;
    std::string callName_;
    int chi1_ = 0, chi2_ = 0;

    std::vector<std::pair<std::string, Bytes>> handLog_;
    std::vector<std::array<int, 4>> history_;
    std::vector<int> stickHistory_;
    bool dealerKeeps_ = false;
};

}  // namespace standin::mahjong
