#pragma once

#include <optional>
#include <vector>

#include "mahjong/rules/AgariResult.h"
#include "mahjong/rules/ControllerEvent.h"
#include "mahjong/rules/ControllerEventSink.h"

namespace morvane::mahjong {

class FieldData;
class MatchContext;
class NoticeSyukyoku;
class Player;
class SuccessOchimodori;

// The round controller: the only code that advances a hand. It applies each action to the table, the
// seats and the engine state and reports what happened to the scene as events. Callers ask the
// permissions first; the actions trust them, apart from the bounds of every index they are given.
// It reaches the scene through ControllerEventSink and the match through MatchContext. The two operations
// that read the match server's notices (Ochimodori, SyukyokuWithResult) are defined with the match state
// (mahjong/match/state/GameControllerOnline.cpp), which owns those notices.
//
// Re-entry: an action may run a seat's think (the dealer's first turn in StartGame, the caller's discard
// after a chi or pon), and a computer seat's think acts at once through its seat actions, which call back
// into this controller. So an action may hold one more action inside it, never more: a think that acts from
// inside that inner action is a fault. Debug builds count the depth and stop past two.
class GameController {
public:
    // Seats that may react to a discard or kan; none when the caller gives no list.
    using SeatList = std::optional<std::vector<int>>;

    // Binds the scene, the current match and its table (so again after the match state is reset).
    void Init(ControllerEventSink* scene);
    void StartGame();
    // Replays the notices of a rejoin silently; false for no data or no notice.
    bool Ochimodori(const SuccessOchimodori* ochimodoriDat);
    // Turn thinking of a seat reaches the scene here; only turn and discard events pass.
    void OnThink(const ControllerEvent& ev);
    void NoticeTimerStop();
    void NextTaikyoku();
    void CheckHayauchi() {}
    bool inOchimodori() const { return inOchimodori_; }

    // --- common steps ---
    bool UpdateTakuRee();
    void SetFuriten();
    void UpdateLogic();
    void EventUpdate(int who, Player* player);
    void AddKanDora();
    void CheckPao(int who);
    void CheckDaisangenPao(int who);
    void CheckDaisushiPao(int who);

    // --- play actions; false when refused (a seat, slot or tile the table cannot take) ---
    [[nodiscard]] bool Tsumohai(int who);
    [[nodiscard]] bool RinsyanTsumohai(int who);
    [[nodiscard]] bool Sutehai(int who, int index, SeatList canNakiPlayers = std::nullopt);
    [[nodiscard]] bool Reach(int who, int index, SeatList canNakiPlayers = std::nullopt);
    [[nodiscard]] bool Chi(int who, int haiIndex1, int haiIndex2);
    [[nodiscard]] bool Pon(int who);
    [[nodiscard]] bool Minkan(int who);
    [[nodiscard]] bool Ankan(int who, int haiId, SeatList canNakiPlayers = std::nullopt);
    [[nodiscard]] bool Kakan(int who, int haiId, SeatList canNakiPlayers = std::nullopt);
    [[nodiscard]] bool Nukidora(int who, SeatList canNakiPlayers = std::nullopt);

    // --- permissions ---
    // Test seam: when set, every ron ask that reaches the wait test calls it with the seat and whether the
    // open tile is one of its waits, while the seat's yaku data holds the ask (RON, CHANKAN). Null in play.
    using RonAskProbe = void (*)(int who, bool wait);
    static inline RonAskProbe ronAskProbe = nullptr;
    bool CanRon(int who);
    bool CanTsumo(int who);
    bool CanReach(int who);
    bool CanChi(int who);
    bool CanPon(int who);
    bool CanMinkan(int who);
    bool CanAnkan(int who);
    bool CanKakan(int who);
    bool CanNukidora(int who) const;
    bool Can99(int who);
    bool NeedWait();

    // --- wins, draws, next hand, match end ---
    void Hoora(int who, AgariResult agariResult);
    // One to three wins on the tile open to ron.
    void Ron(AgariResult agari1, std::optional<AgariResult> agari2 = std::nullopt,
             std::optional<AgariResult> agari3 = std::nullopt);
    void Ryukyoku(int ryukyokuId);
    [[nodiscard]] bool Do99(int who);
    int CalcRyukyoku() const;
    bool Is4FuRenda() const;
    bool Is4kaikan() const;
    bool Is4chaReach() const;
    void NextKyoku();
    void NextKyokuByRyukyoku();
    void NextKyokuByAgari();
    void IncrementKyoku();
    bool IsSyukyoku() const;
    bool IsOverKyoku() const;
    bool IsTobiSyukyoku() const;
    bool IsAllLast() const;
    bool IsAgariyameSyukyoku() const;
    bool IsTempaiyameSyukyoku() const;
    void Syukyoku();
    // The online end of the match: the match server alone decides it.
    void SyukyokuWithResult(const NoticeSyukyoku& noticeSyukyoku);

    ControllerEventSink* scene = nullptr;
    MatchContext* match = nullptr;
    FieldData* field = nullptr;
    // A riichi discard has been made and is not yet confirmed.
    bool isReachSuccessWaiting = false;
    // The seat of the last discard: its first go-around ends with the next action; -1 before any.
    int clearIchijunWaitingWho = -1;

private:
    // Counts the nesting of actions (see the class comment); debug builds stop past two.
    class ReentryGuard {
    public:
        explicit ReentryGuard(int& depth);
        ~ReentryGuard() { --depth_; }
        ReentryGuard(const ReentryGuard&) = delete;
        ReentryGuard& operator=(const ReentryGuard&) = delete;

    private:
        int& depth_;
    };

    // A draw from the wall, or (rinsyan) from the dead wall after a kan, with its kan dora.
    bool Draw(int who, bool rinsyan);
    void Raise(const ControllerEvent& ev);
    std::vector<Player*> AllSeats() const;
    // The seat object, or null (and a refusal) for a seat outside 0-3.
    Player* Seat(int who) const;
    // The part of chi, pon and open kan after the tiles have moved.
    void AfterCall(int who, int eventType);
    // A pon or an open kan on the open tile: the seat's call, then liability and the call's event.
    bool ClaimOpenTile(int who, bool (Player::*call)(int, int, int), int eventType);

    bool inOchimodori_ = false;
    int depth_ = 0;
};

}  // namespace morvane::mahjong
