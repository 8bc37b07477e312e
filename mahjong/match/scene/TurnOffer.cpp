/*
 * Builds the offer for the local seat's own draw and for another seat's tile out of the round
 * controller's answers, the player's state and the match switches. Both builders start from an
 * empty offer, set the buttons the controller allows and settle whether something happens without
 * asking. A later check may overwrite the hint of an earlier one, so the order of the checks is
 * their precedence, with a win last.
 */
#include "mahjong/match/scene/TurnOffer.h"

#include <algorithm>

#include "mahjong/cpu/ReachResult.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/YakuCounter.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// The opening hint of a turn: by the table in the first go-around, the good-draw hint when the draw lowered
// the shanten with a tile the guide would not throw.
int OpeningHint(Player& me, int shanten, bool reach, const TurnOffer::Switches& sw) {
    // With the guide on, shanten 1 gives 13005, 4 gives 13004 and 8 gives 13003; from 9 up the
    // table's own hint stays.
    if (me.junme <= 1 && me.ankanCount <= 0) {
        int c = sw.takuType == 1 ? 13002 : 13001;
        if (sw.guideActive) {
            if (shanten < 2) {
                c = 13005;
            } else if (shanten < 5) {
                c = 13004;
            } else if (shanten < 9) {
                c = 13003;
            }
        }
        return c;
    }
    // Past the opening only progress earns a hint: going from 3 to 2 reaches the tile check below,
    // while staying at 2 or being ready gives 0.
    if (shanten == 0 || reach || me.syanten_last == 0 || shanten >= me.syanten_last || sw.tsumogiri) return 0;
    const int drawnKind = S::TEHAI[me.index][13] & 0x3F;
    const auto& g = me.sutehaiCandidateList;
    return std::find(g.begin(), g.end(), drawnKind) != g.end() ? 0 : 14001;
}

// A result of -1 means no riichi hint, so the caller keeps the one it had. For example, 2 han with
// an agariHaiCount of 3 gives 14007.
int ReachHint(const Player& me) {
    if (S::YAKU_DATA[me.index].ICHIJUN) return 13006;
    const ReachResult* r = me.reachResult.get();
    if (r == nullptr) return -1;
    if (r->haiId == 0) return 14006;
    if (r->han >= 2) return r->agariHaiCount >= 3 ? 14007 : 14008;
    return r->agariHaiCount >= 3 ? 14009 : 14010;
}

}  // namespace

TurnOffer TurnOffer::ForTeban(GameController& gc, Player& me, bool sutehaiOnly, const Switches& sw) {
    TurnOffer offer;
    const int p = me.index;
    const bool reach = me.IsInReach();
    // A copy, because a winning draw empties it below while the player's own list has to stay.
    std::vector<int> g = me.sutehaiCandidateList;
    if (sutehaiOnly) {
        offer.selectDiscard = true;
        offer.afterFuro = true;
        offer.guideKinds = g;
        offer.hint = 15001;
        return offer;
    }
    const int s = me.Syanten();
    int c = OpeningHint(me, s, reach, sw);
    if (reach) c = 0;
    if (gc.Can99(p)) {
        offer.nineTerminals = true;
        if (s >= 5) c = 13007;
    }
    if (gc.CanAnkan(p) || gc.CanKakan(p)) {
        offer.kan = true;
        c = (me.ack & 0x30000) != 0 ? 16004 : 16007;
    }
    if (gc.CanReach(p)) {
        offer.reach = true;
        // The row ends at its first 0 or at its full length, whichever comes first.
        for (int i = 0; i < S::LEN_REACH_HAI && S::REACH_HAI[p][i] != 0; ++i)
            offer.reachKinds.push_back(MahjongConst::Kind(S::REACH_HAI[p][i]));
        if (const int h = ReachHint(me); h >= 0) c = h;
    }
    if (gc.CanTsumo(p)) {
        offer.tsumo = true;
        g.clear();
        // The win with the drawn tile at mangan or more has its own cheer.
        c = S::YAKU_DATA[p].ICHIJUN                                 ? 13008
            : YakuCounter::countWithHai(0, p, true).manganCount > 0 ? 14019
                                                                    : 14018;
    }
    offer.hint = c;
    // A riichi hand only throws its drawn tile unless it may win or declare a kan.
    if (reach) {
        // With a win or a kan open, automatic stays NONE and the buttons decide.
        if (!(offer.tsumo || gc.CanAnkan(p) || gc.CanNukidora(p))) offer.automatic = Auto::DISCARD_DRAWN;
        return offer;
    }
    if (!sw.tsumogiri || offer.AnyButton()) {
        offer.selectDiscard = true;
        if (!sw.tsumogiri) offer.guideKinds = g;
    } else {
        offer.automatic = Auto::DISCARD_DRAWN;
    }
    return offer;
}

TurnOffer TurnOffer::ForDiscard(GameController& gc, Player& me, bool kanOnly, const Switches& sw) {
    TurnOffer offer;
    const int p = me.index;
    if (kanOnly) {
        offer.ron = gc.CanRon(p);
        offer.pass = offer.ron;
        if (!offer.ron) offer.automatic = Auto::PASS;
        return offer;
    }
    if (!gc.NeedWait()) {
        offer.automatic = Auto::PASS;
        return offer;
    }
    bool a = sw.nakiAri;
    if (sw.offline) {
        const FieldData& field = *gc.field;
        for (int seat = 0; seat < 4 && a; ++seat) {
            // The local seat's own ron must not cancel its calls.
            if (seat == p) continue;
            Player* other = field.player(seat);
            if (other != nullptr && gc.CanRon(seat) && !other->IsLastKakutei(true)) a = false;
        }
    }
    int h = 0;
    if (a) {
        // The answer already held in ack picks the hint, TK_PON arriving here as 2; for other
        // values the first possible call names it, kan before pon before chi.
        switch ((me.ack & S::TK_MASK) >> 16) {
            case 2:
                h = 16003;
                break;
            case 3:
                h = 16001;
                break;
            case 4:
                h = 16004;
                break;
            default:
                h = gc.CanMinkan(p) ? 16007 : gc.CanPon(p) ? 16006 : gc.CanChi(p) ? 16005 : 0;
                break;
        }
        offer.pon = gc.CanPon(p);
        offer.chi = gc.CanChi(p);
        offer.kan = gc.CanMinkan(p);
    }
    // Asked outside the block above, so neither switched-off calls nor another seat's ron hides
    // the local win.
    offer.ron = gc.CanRon(p);
    if (offer.ron) {
        h = YakuCounter::count(p, true).manganCount > 0 ? 17002 : 17001;
    } else if (!offer.AnyButton()) {
        offer.automatic = Auto::PASS;
        return offer;
    }
    offer.hint = h;
    offer.pass = true;
    return offer;
}

}  // namespace morvane::mahjong
