// The round controller's permissions: what a seat may do now.
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/rules/TableHelpers.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;
constexpr auto Kind = MahjongConst::Kind;

// Judges the seat's hand, melds and flags as they stand, so callers set RON and the other
// YAKU_DATA flags first. S::YAKU_LIST is handed over too, and CanRon reads it after this call.
int EvaluateSeat(int who) {
    return S::GetAgariYaku(S::YAKU_DATA[who], S::TEHAI[who], S::FURO_HAI[who], S::FURO_TYPE[who], S::WAMPAI,
                           S::YAKU_LIST, S::MAH_RULE);
}

// Reads bits 8 to 15 alone: 0x0200 gives 2 and passes, while 0x00FF gives 0 and counts as no win.
bool HasHan(int value) {
    return ((value >> 8) & 0xFF) != 0;
}

// Slot 13, the drawn tile, is left out because a discard is called with the 13 standing tiles.
// Code 0 marks an empty slot.
int CountInHand(int who, int kind) {
    int n = 0;
    for (int i = 0; i < 13; ++i) {
        const int code = S::TEHAI[who][i];
        n += code != 0 && Kind(code) == kind;
    }
    return n;
}

// With no live tile left, chi, pon and the kans are refused, so the last discard can just be won
// on.
bool LiveTileLeft() {
    return Yama::Instance().rest > 0;
}

}  // namespace

// Lends the shared WHO and RON to the evaluation and puts them back on both ways out, so asking
// for one seat does not move the turn. CHANKAN is different: once set for an added kan it stays
// set, and the later scoring of the win counts it.
bool GameController::CanRon(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    const int target = field->ronTargetHai;
    if (target == 0 || who == field->lastPlayerIndex || seat->IsFuriten()) return false;
    const int savedWho = S::WHO;
    const int savedOya = S::OYA;
    MJLogicYaku& yaku = S::YAKU_DATA[who];
    S::WHO = who;
    yaku.RON = target;
    if (field->chankanDat == C::CHANKAN_KAKAN) yaku.CHANKAN = true;
    // A tile that is none of the seat's waits completes no hand: the full evaluation is spent on waits.
    const bool wait = seat->isAgarihai(target);
    if (ronAskProbe != nullptr) ronAskProbe(who, wait);
    // Only thirteen orphans robs a closed kan, so the first-go-around shortcut never applies to one.
    if (!wait || (yaku.ICHIJUN && who != savedOya && field->chankanDat != C::CHANKAN_ANKAN)) {
        // A non-dealer in its first go-around may win on a wait without the han check. This exit
        // must undo the same three values as the normal one.
        S::WHO = savedWho;
        S::OYA = savedOya;
        yaku.RON = 0;
        return wait;
    }
    const int value = EvaluateSeat(who);
    S::WHO = savedWho;
    S::OYA = savedOya;
    yaku.RON = 0;
    if (!HasHan(value)) return false;
    if (field->chankanDat != C::CHANKAN_ANKAN) return true;
    // Entries come in twos with the yaku id first, so pair 3 looks at index 6. The list must be
    // read after EvaluateSeat.
    for (int pair = 0; pair < 12; ++pair) {
        if (S::YAKU_LIST[pair * 2] == S::YAKU_KOKUSHIMUSO) return true;
    }
    return false;
}

bool GameController::CanTsumo(int who) {
    if (Seat(who) == nullptr) return false;
    if (who != S::WHO || field->chankanDat != C::CHANKAN_NONE) return false;
    const int savedOya = S::OYA;
    MJLogicYaku& yaku = S::YAKU_DATA[who];
    S::WHO = who;
    // The first-go-around flag is hidden during the evaluation, so the hand needs han from
    // elsewhere, and is put back afterwards.
    const bool ichijun = yaku.ICHIJUN;
    yaku.ICHIJUN = false;
    yaku.RON = field->ronTargetHai;
    const int value = EvaluateSeat(who);
    yaku.ICHIJUN = ichijun;
    S::OYA = savedOya;
    return HasHan(value);
}

bool GameController::CanReach(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    // The 1000 points cover the riichi stick. Four live tiles are enough, three are not.
    if (field->chankanDat != C::CHANKAN_NONE || who != S::WHO || seat->Points() < 1000 || !seat->IsMenzen() ||
        seat->IsInReach() || Yama::Instance().rest < 4) {
        return false;
    }
    return S::SeatReach(who, S::REACH_HAI[who]) > 0;
}

bool GameController::CanChi(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    const int t = field->ronTargetHai;
    // (who + 3) % 4 is the seat to the left: for seat 0 it is seat 3.
    if (field->chankanDat != C::CHANKAN_NONE || t == 0 || C::IsJihai(t) ||
        field->lastPlayerIndex != (who + 3) % 4 || seat->IsInReach() || !LiveTileLeft()) {
        return false;
    }
    // A discarded 5 is completed by 34, 46 or 67.
    return (seat->HasHai(t - 2) && seat->HasHai(t - 1)) || (seat->HasHai(t - 1) && seat->HasHai(t + 1)) ||
           (seat->HasHai(t + 1) && seat->HasHai(t + 2));
}

bool GameController::CanPon(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    const int t = field->ronTargetHai;
    if (field->chankanDat != C::CHANKAN_NONE || t == 0 || who == field->lastPlayerIndex ||
        seat->IsInReach() || !LiveTileLeft()) {
        return false;
    }
    if (CountInHand(who, Kind(t)) < 2) return false;
    // Without the kuikae rule two matching tiles are enough. With it, 5m 5m alone cannot call 5m,
    // but 5m 5m 6m can.
    if (!Rule::Instance()->kuikae) return true;
    // A pon must leave some other kind to discard.
    for (int i = 0; i < 13; ++i) {
        const int code = S::TEHAI[who][i];
        if (code != 0 && Kind(code) != Kind(t)) return true;
    }
    return false;
}

bool GameController::CanMinkan(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    const int t = field->ronTargetHai;
    if (field->totalKan == 4 || field->chankanDat != C::CHANKAN_NONE || t == 0 ||
        who == field->lastPlayerIndex || seat->IsInReach() || !LiveTileLeft()) {
        return false;
    }
    return CountInHand(who, Kind(t)) >= 3;
}

bool GameController::CanAnkan(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    if (field->totalKan > 3 || field->chankanDat != C::CHANKAN_NONE || who != S::WHO || !LiveTileLeft()) {
        return false;
    }
    // Riichi is not tested here, unlike in the open calls; the patterns returned decide.
    return !seat->CalcAnkanNakiPattern().empty();
}

bool GameController::CanKakan(int who) {
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    if (field->totalKan == 4 || field->chankanDat != C::CHANKAN_NONE || who != S::WHO || !LiveTileLeft()) {
        return false;
    }
    return !seat->CalcKakanNakiPattern().empty();
}

// A four-seat table never extracts North.
bool GameController::CanNukidora(int) const {
    return false;
}

bool GameController::Can99(int who) {
    if (Seat(who) == nullptr) return false;
    const TehaiArray& tehai = S::TEHAI[who];
    // An empty slot 13 means the seat has not drawn, so it is not its turn to declare.
    if (tehai[13] == 0 || !S::YAKU_DATA[who].ICHIJUN) return false;
    bool seen[64] = {};
    int kinds = 0;
    for (int code : tehai) {
        if (code == 0) continue;
        const int kind = Kind(code);
        // Copies count once: 119m19p19s12z is nine tiles but eight kinds, and fails.
        if (IsYaochu(kind) && !seen[kind]) {
            seen[kind] = true;
            ++kinds;
        }
    }
    return kinds >= 9;
}

bool GameController::NeedWait() {
    const int me = field->myPlayerIndex;
    return CanRon(me) || CanChi(me) || CanPon(me) || CanMinkan(me);
}

}  // namespace morvane::mahjong
