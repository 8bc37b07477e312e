// The deciding half of every seat: turning the engine's proposal and the seat's thinkers into one action
// on its own turn and one answer to another seat's discard.
#include <optional>

#include "mahjong/cpu/NakiThink.h"
#include "mahjong/cpu/ReachResult.h"
#include "mahjong/cpu/ReachThink.h"
#include "mahjong/cpu/SutehaiThink.h"
#include "mahjong/cpu/ThinkLogic.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Player.h"
#include "mahjong/rules/YakuCounter.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

// The low four bits carry a hand slot and the TK_ bits the action: 13 | TK_REACH is riichi on slot
// 13.
int Slot(int ack) {
    return ack & 0xF;
}
int Action(int ack) {
    return ack & S::TK_MASK;
}
// Dropping an action keeps the slot: the proposal becomes a plain discard of it.
void Drop(int& ack) {
    ack = Slot(ack);
}

// The seat performs its decision: not while deciding for the guide, and never without a routing (a
// remote seat has none).
bool Acts(const Player& seat) {
    return !seat.dontAction && seat.inputManager != nullptr;
}

// Sets WHO for the length of a scope and restores it on every path.
class WhoScope {
public:
    explicit WhoScope(int who) : saved_(S::WHO) { S::WHO = who; }
    ~WhoScope() { S::WHO = saved_; }
    WhoScope(const WhoScope&) = delete;
    WhoScope& operator=(const WhoScope&) = delete;

private:
    int saved_;
};

}  // namespace

// The seat owns its thinkers, whose types only the computer players know.
Player::Player() : thinkLogic(std::make_unique<ThinkLogic>()) {}
// Defaulted here, where the thinker headers are included, because unique_ptr needs the complete
// types to delete them.
Player::~Player() = default;

// Runs the seat's own turn in a fixed order: the engine proposes, the Prevent steps strip what the
// seat may not or should not do, the riichi thinker may override the rest, and DoAction carries it
// out. The steps hand over through ack, so a later one sees only what the earlier ones kept.
void Player::TebanThink(GameController* controller, bool sutehaiOnly_) {
    gameController = controller;
    sutehaiOnly = sutehaiOnly_;
    S::THINK_BUFF[index].LEVEL = 3;
    S::STATUS_TYPE[index] = 0;
    S::YAKU_DATA[index].RON = 0;
    // The engine reads the seat's ready-keeping discards (REACH_HAI) as the discards that leave this hand
    // ready, open hands included: work them out for this turn whether or not riichi is allowed. The riichi
    // permission is asked before the decision as well, so both see this turn's hand.
    S::SeatReach(index, S::REACH_HAI[index]);
    // Held as 1 or 0 for IsDoReach, which uses it once and puts it back to -1 (not asked).
    reachPermission_ = controller != nullptr && controller->CanReach(index) ? 1 : 0;
    {
        const WhoScope who(index);
        ack = S::TebanThink(S::THINK_BUFF[index], S::YAKU_DATA[index], S::TEHAI[index], S::FURO_HAI[index],
                            S::FURO_TYPE[index], S::WAMPAI, S::YAKU_LIST, S::MAH_RULE);
    }
    // A seat that decides without acting gathers kinds to suggest: the ready-keeping discards if
    // there are any, otherwise the tiles with the lowest positive mentsu_score. Scores 0, 40, 20,
    // 20 list the last two tiles; with no positive score nothing is listed.
    if (dontAction) {
        sutehaiCandidateList.clear();
        const std::vector<TempaiPattern> tempai = CalcTempaiPattern();
        if (!tempai.empty()) {
            for (const TempaiPattern& p : tempai) sutehaiCandidateList.push_back(C::Kind(p.haiId));
        } else {
            int lowest = 9999;
            for (int score : S::mentsu_score[index]) {
                if (score > 0 && score < lowest) lowest = score;
            }
            for (int slot = 0; slot < S::LEN_TEHAI; ++slot) {
                const int score = S::mentsu_score[index][slot];
                if (S::TEHAI[index][slot] != 0 && score > 0 && score <= lowest) {
                    sutehaiCandidateList.push_back(C::Kind(S::TEHAI[index][slot]));
                }
            }
        }
    }
    PreventReachInNoPoints();
    PreventKan();
    PreventTsumo();
    // The hand has slots 0 to 13, but four bits can also say 14 or 15. Assigning a bare 13 clears
    // the action as well, so such a proposal becomes a discard of the last slot.
    if (Slot(ack) >= 14) ack = 13;
    if (Action(ack) == 0 || Action(ack) == S::TK_REACH) {
        S::STATUS_TEDASHISHA = index;
        S::STATUS_TEDASHI[index] = S::TEHAI[index][Slot(ack)];
    }
    // Asked whatever action is left in ack, so a riichi tile replaces even a self-drawn win. When
    // the answer is 0, a riichi proposed by the engine does not stand by itself and turns into a
    // discard.
    const int r = IsDoReach();
    if (r > 0) {
        ack = haiIndex(r) | S::TK_REACH;
    } else if (Action(ack) == S::TK_REACH) {
        Drop(ack);
    }
    // Comes last because it must also undo a riichi chosen just above.
    if (sutehaiOnly) Drop(ack);
    DoAction();
}

// Strips only the engine's own proposal; IsDoReach can still declare riichi on the controller's
// permission. Under RULE_HAKO 900 points drop it, while 1000 points keep it if the seat is not yet
// in riichi and more than 3 tiles rest in the wall.
void Player::PreventReachInNoPoints() {
    if (Action(ack) != S::TK_REACH) return;
    if ((S::MAH_RULE.RULE_HAKO && Points() < 1000) || IsInReach() || Yama::Instance().Rest() <= 3) Drop(ack);
}

// One approving call thinker is enough to keep the kan. With no approval, or with an empty wall,
// the same slot is discarded instead.
void Player::PreventKan() {
    if (Action(ack) != S::TK_ANKAN) return;
    if (Yama::Instance().Rest() == 0) {
        Drop(ack);
        return;
    }
    const int tile = S::TEHAI[index][Slot(ack)];
    for (auto& think : nakiThinkList) {
        if (think->IsAnkanOrKakan(tile)) return;
    }
    Drop(ack);
}

void Player::PreventTsumo() {
    if (Action(ack) != S::TK_TSUMO) return;
    if (gameController == nullptr || !gameController->CanTsumo(index) || IsLastKakutei(false)) Drop(ack);
}

// Returns the tile to throw with riichi, or 0 for no riichi. Outside a turn, when reachPermission_
// is -1, the controller is asked directly.
int Player::IsDoReach() {
    reachResult.reset();
    // Within a turn the hand has not changed since the permission was asked.
    const bool allowed = reachPermission_ >= 0 ? reachPermission_ == 1
                                               : gameController != nullptr && gameController->CanReach(index);
    reachPermission_ = -1;
    if (!allowed) return 0;
    const int first = S::REACH_HAI[index][0];
    // The suggestions become the riichi discards even if the thinker declines afterwards.
    // REACH_HAI ends at its first 0.
    if (dontAction && first != 0) {
        sutehaiCandidateList.clear();
        for (int t : S::REACH_HAI[index]) {
            if (t == 0) break;
            sutehaiCandidateList.push_back(C::Kind(t));
        }
    }
    if (!reachThink) return 0;
    if (const std::optional<ReachResult> answer = reachThink->ChangeReach(first))
        reachResult = std::make_unique<ReachResult>(*answer);
    if (!reachResult || reachResult->haiId == 0) return 0;
    // Ranks count from 0, so 3 is last place: in the final hand a non-dealer there passes up a
    // riichi of 2 han or less and accepts one of 3.
    if (!IsOya() && FieldData::Current().IsAllLast() && S::STATUS_RANK[index] == 3 && reachResult->han <= 2)
        return 0;
    sutehaiCandidateList.assign(1, C::Kind(reachResult->haiId));
    return reachResult->haiId;
}

void Player::DoAction() {
    S::YAKU_DATA[index].RON = 0;
    switch (Action(ack)) {
        case S::TK_ANKAN: {
            const int tile = S::TEHAI[index][Slot(ack)];
            if (tile == 0) {
                doSutehai();
                return;
            }
            // Four copies in the hand make a closed kan; fewer mean that the tile should join a
            // pon of its kind. If the controller forbids the kan or no pon matches, the slot still
            // in ack goes to doSutehai.
            if (HaiCount(tile) == 4) {
                if (gameController != nullptr && gameController->CanAnkan(index)) {
                    if (Acts(*this)) inputManager->Ankan(index, tile);
                    return;
                }
                doSutehai();
                return;
            }
            for (int g = 0; g < 4; ++g) {
                // A meld takes five entries of FURO_HAI, so meld 2 starts at entry 10 and its
                // first tile gives the kind.
                if (S::FURO_TYPE[index][g] != C::PON || C::Kind(S::FURO_HAI[index][g * 5]) != C::Kind(tile))
                    continue;
                if (gameController != nullptr && gameController->CanKakan(index)) {
                    if (Acts(*this)) inputManager->Kakan(index, tile);
                    return;
                }
                break;
            }
            doSutehai();
            return;
        }
        case S::TK_TSUMO:
            S::ronned = false;
            if (Acts(*this)) inputManager->Hoora(index);
            return;
        case S::TK_REACH:
            DoReach();
            return;
        default:
            doSutehai();
    }
}

// Leaves before the DANGER flags when the seat does not act, so working out a suggestion never
// marks the other seats' buffers.
void Player::DoReach() {
    if (!Acts(*this)) return;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat != index) S::THINK_BUFF[seat].DANGER[index] = 1;
    }
    inputManager->Reach(index, Slot(ack));
}

// Treats the slot in ack as a proposal: riichi forces it to 13, otherwise the chooser may replace
// it. ack is updated before the Acts test, so a seat that does not act still leaves its choice
// there.
void Player::doSutehai() {
    if (IsInReach()) {
        ack = 13;
        if (!Acts(*this)) return;
        const bool north = C::Kind(S::TEHAI[index][13]) == C::JIHAI_PEI;
        if (north && gameController != nullptr && gameController->CanNukidora(index)) {
            inputManager->Nukidora(index);
        } else {
            inputManager->Sutehai(index, 13);
        }
        return;
    }
    int slot = Slot(ack);
    if (sutehaiThink) {
        slot = sutehaiThink->changeSutehaiWithHaiIndex(slot, sutehaiOnly);
        if (dontAction) {
            // With forceKokushi above 0.5 the chooser's slots replace the earlier suggestions;
            // otherwise they are added behind them, and a kind can appear twice. The slot list
            // ends at -1.
            if (forceKokushi > 0.5f) sutehaiCandidateList.clear();
            for (int kouho : sutehaiThink->sutehaiKouho) {
                if (kouho == -1) break;
                sutehaiCandidateList.push_back(C::Kind(S::TEHAI[index][kouho]));
            }
        }
    }
    ack = slot;
    if (!Acts(*this)) return;
    const bool north = C::Kind(S::TEHAI[index][slot]) == C::JIHAI_PEI;
    // Right after the seat's own call a north is thrown as an ordinary discard, not set aside.
    if (north && !sutehaiOnly && gameController != nullptr && gameController->CanNukidora(index)) {
        inputManager->Nukidora(index);
    } else {
        inputManager->Sutehai(index, slot);
    }
}

// Returns true only when a call thinker takes the discard. A ron that passes the riichi and
// furiten tests stays in ack unless a call below replaces it.
bool Player::FuroThink(GameController* controller) {
    gameController = controller;
    const int tile = FieldData::Current().ronTargetHai;
    {
        const WhoScope who(index);
        S::YAKU_DATA[index].RON = tile;
        ack = S::FuroThink(S::THINK_BUFF[index], S::YAKU_DATA[index], S::TEHAI[index], S::FURO_HAI[index],
                           S::FURO_TYPE[index], S::WAMPAI, S::YAKU_LIST, S::MAH_RULE);
    }
    const int code = Action(ack);
    // A seat in riichi may not change its hand by calling, so anything but a ron ends here.
    if (code != S::TK_RON && IsInReach()) {
        ack = 0;
        return false;
    }
    if (code == S::TK_RON && IsFuriten()) {
        ack = 0;
        return false;
    }
    // The engine's call proposals are discarded and the seat's thinkers decide instead: kan first,
    // then pon, then chi. The first acceptance ends the search, and a forceKokushi of 0.5 or more
    // blocks all three.
    if (code == S::TK_PON || code == S::TK_CHI || code == S::TK_MINKAN) ack = 0;
    if (controller == nullptr) return false;
    if (controller->CanMinkan(index) && forceKokushi < 0.5f) {
        for (auto& think : nakiThinkList) {
            if (!think->IsMinkanWithHai(tile)) continue;
            ack = S::TK_MINKAN;
            if (Acts(*this)) inputManager->Minkan(index);
            return true;
        }
    }
    if (controller->CanPon(index) && forceKokushi < 0.5f) {
        for (auto& think : nakiThinkList) {
            if (!think->IsPonWithHai(tile)) continue;
            ack = S::TK_PON;
            if (Acts(*this)) inputManager->Pon(index);
            return true;
        }
    }
    if (controller->CanChi(index) && forceKokushi < 0.5f) {
        const std::vector<NakiPattern> options = CalcChiNakiPattern(tile);
        for (auto& think : nakiThinkList) {
            const std::optional<NakiPattern> chosen = think->IsChiWithHai(tile, options);
            if (!chosen) continue;
            ack = S::TK_CHI;
            if (Acts(*this)) inputManager->Chi(index, chosen->haiIndex1, chosen->haiIndex2);
            return true;
        }
    }
    return false;
}

// True means the win should be refused: it is the final hand and last place would not pass third.
// With third at 24000 paying 1000 and the seat at 20000 gaining 3000, 23000 >= 23000 holds, so
// drawing level counts as staying last.
bool Player::IsLastKakutei(bool ron) {
    if (IsOya() || !FieldData::Current().IsAllLast() || S::STATUS_RANK[index] != 3 || IsInReach())
        return false;
    const AgariResult r = YakuCounter::count(index, false);
    for (int third = 0; third < 4; ++third) {
        if (S::STATUS_RANK[third] != 2) continue;
        int payment = 0;
        if (ron) {
            // On a ron only the discarder pays, and WHO must name that seat here; inside a
            // WhoScope for the winner the payment would be missed.
            if (third == S::WHO) payment = r.point;
        } else {
            payment = third == S::OYA ? r.pointOya : r.point;
        }
        return S::STATUS_SCORE[third] - payment >= Points() + r.amount;
    }
    return false;
}

int Player::Syanten() {
    return thinkLogic ? thinkLogic->CalcSyanten(S::TEHAI[index]) : 10;
}

void Player::AddNakiThink(std::unique_ptr<NakiThink> think) {
    nakiThinkList.push_back(std::move(think));
}
void Player::SetSutehaiThink(std::unique_ptr<SutehaiThink> think) {
    sutehaiThink = std::move(think);
}
void Player::SetReachThink(std::unique_ptr<ReachThink> think) {
    reachThink = std::move(think);
}

// Meant to run once per hand: the riichi thinker's SetUp makes a random draw, so an extra call
// would change its roll and shift later draws.
void Player::ClearThinkersForTaikyoku() {
    if (sutehaiThink) sutehaiThink->setUp();
    if (reachThink) reachThink->SetUp();
    for (auto& think : nakiThinkList) think->SetUp();
}

// Only the thinker added first is asked, so the order of registration matters; without thinkers
// the patterns stay as passed.
void Player::GuideChiPatterns(int haiId, std::vector<NakiPattern>& patterns) const {
    if (!nakiThinkList.empty()) nakiThinkList.front()->CheckGuideChiPattern(haiId, patterns);
}

}  // namespace morvane::mahjong
