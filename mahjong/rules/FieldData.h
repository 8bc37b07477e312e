#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"

namespace morvane::mahjong {

// The table of one match: the four seats and the facts of the current hand that the engine state does
// not hold (the last discard, the tile open to calls, the kan-robbing state, the hand's outcome).
class FieldData {
public:
    // Builds the seat object of one seat index. The match layer chooses the kinds (the local seat, computer
    // seats offline, remote seats online) and gives each its start data.
    using SeatFactory = std::function<std::unique_ptr<Player>(int seat)>;

    FieldData() = default;

    // The table of the match being played (MatchContext::Current's).
    static FieldData& Current();

    // Starts a match: the engine's match state cleared, then seats 0-3 from the factory, in seat order.
    // False, with no seat built, for a local seat outside 0-3 or a factory that builds none.
    bool Init(int myPlayerIndex_, const SeatFactory& makeSeat);
    void ClearForPlayGame();
    void ClearForTaikyoku();
    // Offline deal: a new shuffled wall, then DealFromYama.
    void Haipai();
    // Deals the hand from the wall as it stands (dead wall already split off): three passes of four
    // tiles and one tile each from the dealer on, the dealer's fourteenth, the first dora, sorting, waits.
    void DealFromYama();

    // Null for a seat outside the list.
    Player* player(int index) const;
    Player* MyPlayer() const { return player(myPlayerIndex); }
    Player* currentPlayer() const;
    // Makes the next seat in turn the acting seat and returns it.
    Player* nextPlayer();
    Player* lastPlayer() const { return lastPlayerIndex == -1 ? nullptr : player(lastPlayerIndex); }
    int Cha(int who) const;
    static int KamichaIndexFrom(int who) { return (who + 3) % 4; }
    int ReachPlayerCount() const;
    void UpdateRanking();
    static int DoraHai(int haiId);
    bool IsDora(int haiId) const;
    void setFirstDora();
    bool IsAllLast() const;

    int SimochaIndex() const { return (myPlayerIndex + 1) % 4; }
    int ToimenIndex() const { return (myPlayerIndex + 2) % 4; }
    int KamichaIndex() const { return (myPlayerIndex + 3) % 4; }
    Player* Simocha() const { return player(SimochaIndex()); }
    Player* Toimen() const { return player(ToimenIndex()); }
    Player* Kamicha() const { return player(KamichaIndex()); }
    bool isMyTurn() const;
    const std::vector<std::unique_ptr<Player>>& players() const { return playerList; }
    int GetLastPlayerIndex() const { return lastPlayerIndex; }
    void SetLastPlayerIndex(int who) { lastPlayerIndex = who; }
    static bool CompareHai(int a, int b) { return MahjongConst::Kind(a) == MahjongConst::Kind(b); }
    // How many revealed indicators have the tile's kind.
    int CountDoraHyojiHai(int haiId) const;
    // Dora of the tile by the revealed indicators, and by their ura indicators for a riichi winner.
    int DoraCount(int haiId, bool reach) const;

    // List position = seat index.
    std::vector<std::unique_ptr<Player>> playerList;
    bool sutehaiOnlyState = false;
    int lastBa = 0;
    int lastHonba = 0;
    int lastKyoku = 0;
    int lastOya = 0;
    int lastTakuRee = 0;
    int lastSutehaiIndex = 0;
    // Seat of the last discard or of a kan that may be robbed; -1 after a draw.
    int lastPlayerIndex = 0;
    // Exact code of the tile open to ron and calls; 0 when none.
    int ronTargetHai = 0;
    int chankanDat = 0;
    int agariPlayer1 = -1;
    int agariPlayer2 = -1;
    int agariPlayer3 = -1;
    int ryukyokuId = -1;
    // Kind of the tile whose call completed a seat's third dragon set / fourth wind set; 0 for none.
    int paoHaiDaisangen = 0;
    int paoHaiDaisushi = 0;
    int totalKan = 0;
    int myPlayerIndex = 0;
};

}  // namespace morvane::mahjong
