/*
 * Adds 500 to a tile that some other seat could win on, so that it stays in hand. Both priority
 * methods go through Danger, which picks the seat states that count and has isRonHaiWithHai try
 * the tile on the opponents those let through.
 */
#include "mahjong/cpu/ThinkUnit_Furanai.h"

#include "mahjong/cpu/FurtherThink.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
}  // namespace

ThinkUnit_Furanai::ThinkUnit_Furanai(Player* player_, bool reach_, bool furo_, bool dama_, bool tonba_,
                                     bool nanba_, bool myOya_, bool notOya_)
    : SutehaiThinkUnit(player_) {
    initWithIndex(reach_, furo_, dama_, tonba_, nanba_, myOya_, notOya_);
}

void ThinkUnit_Furanai::initWithIndex(bool reach_, bool furo_, bool dama_, bool tonba_, bool nanba_,
                                      bool myOya_, bool notOya_) {
    reach = reach_;
    furo = furo_;
    dama = dama_;
    tonba = tonba_;
    nanba = nanba_;
    myOya = myOya_;
    notOya = notOya_;
}

int ThinkUnit_Furanai::Danger(int haiId) {
    // A matching round and dealer condition switches on all three states at once; otherwise reach,
    // furo and dama each decide for themselves.
    const bool all = FurtherThink::conditionMatches(*player, tonba, nanba, myOya, notOya);
    return isRonHaiWithHai(haiId, all || reach, all || furo, all || dama) ? 500 : 0;
}

int ThinkUnit_Furanai::jihaiPriority(bool, int haiId, bool) {
    return Danger(haiId);
}
int ThinkUnit_Furanai::suhaiPriority(bool, int haiId) {
    return Danger(haiId);
}

bool ThinkUnit_Furanai::isRonHaiWithHai(int hai, bool reach_, bool furo_, bool dama_) {
    for (int seat = 0; seat < 4; ++seat) {
        Player* other = FieldData::Current().player(seat);
        if (seat == player->index || other == nullptr) continue;
        // Riichi is checked before the meld count, so a riichi seat with no melds follows reach_,
        // not dama_.
        const bool on = other->IsInReach() ? reach_ : S::YAKU_DATA[seat].F_COUNT == 0 ? dama_ : furo_;
        if (!on || other->IsFuriten()) continue;
        // The trial writes to shared match state, so the old values are kept here and put back
        // before the result is returned; otherwise the pretended ron would leak into the live
        // match.
        const int savedWho = S::WHO, savedOya = S::OYA, savedRon = S::YAKU_DATA[seat].RON;
        S::WHO = seat;
        S::YAKU_DATA[seat].RON = hai;
        bool wins = false;
        if (S::YAKU_DATA[seat].ICHIJUN && seat != S::OYA) {
            HaiList16 waits{};
            S::SeatWaits(seat, waits);
            // Waits are kinds and 0 marks an unused entry, so the tile is reduced to its kind
            // before comparing.
            for (int w : waits) wins |= w != 0 && w == MahjongConst::Kind(hai);
        } else {
            YakuListArray list{};
            wins = (S::GetAgariYaku(S::YAKU_DATA[seat], S::TEHAI[seat], S::FURO_HAI[seat], S::FURO_TYPE[seat],
                                    S::WAMPAI, list, S::MAH_RULE) >>
                    8) != 0;
        }
        S::WHO = savedWho;
        S::OYA = savedOya;
        S::YAKU_DATA[seat].RON = savedRon;
        if (wins) return true;
    }
    return false;
}

bool ThinkUnit_Furanai::isRonHaiWithHaiIndex(int haiIndex, bool reach_, bool furo_, bool dama_) {
    return isRonHaiWithHai(S::TEHAI[player->index][haiIndex], reach_, furo_, dama_);
}

}  // namespace morvane::mahjong
