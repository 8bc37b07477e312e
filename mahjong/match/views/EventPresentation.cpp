/*
 * Turns an event id of the round controller into the data the table needs to present it, and
 * starts the matching announcement on the effect view. Of begins from an empty presentation and
 * fills in only what the event calls for, so an id it doesn't list leaves every field at its
 * default. ShowAnnouncement is a separate step that uses nothing from that result. Neither keeps
 * state between calls.
 */
#include "mahjong/match/views/EventPresentation.h"

#include "mahjong/match/views/FxView.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using E = EventPresentation::Effect;

// The call effect: the announcement, the meld half a second later, the table clear after another half.
constexpr float kCallHold = 0.5f + 0.5f;
constexpr float kReachHold = 1.0f;

}  // namespace

// The five abortive draws have a line of their own; an exhausted wall, nagashi mangan and any
// unknown id share 15.
int EventPresentation::RyukyokuVoice(int ryukyokuId) {
    switch (ryukyokuId) {
        case C::RYUKYOKU_4FURENDA:
            return 21;
        case C::RYUKYOKU_4CHAREACH:
            return 23;
        case C::RYUKYOKU_4KAIKAN:
            return 22;
        case C::RYUKYOKU_3CHAHO:
            return 24;
        case C::RYUKYOKU_9SYU9HAI:
            return 20;
        default:
            return 15;
    }
}

// A true holdsLoop with a hold of 0, as for discards and drawn tiles, still holds the loop, so
// test the flag and not the seconds.
EventPresentation EventPresentation::Of(int eventType, int wins, bool big, int ryukyokuId) {
    EventPresentation p;
    switch (eventType) {
        case C::EVENT_SUTEHAI:
        case C::EVENT_REACH_SUTEHAI:
            p.effect = E::DISCARD;
            p.holdsLoop = true;
            break;
        case C::EVENT_TSUMOHAI:
        case C::EVENT_RINSYANTSUMO:
        case C::EVENT_NUKI_RINSYANTSUMOHAI:
            p.effect = E::DRAW_TILE;
            p.holdsLoop = true;
            break;
        case C::EVENT_CHI:
        case C::EVENT_PON:
        case C::EVENT_KAN:
            // The values go by position: effect, holdsLoop, hold, toResult, voice. Reordering the
            // struct's fields would silently mix up the numbers here and in the cases below.
            p = {E::CALL, true, kCallHold, 0,
                 eventType == C::EVENT_CHI   ? 11
                 : eventType == C::EVENT_PON ? 12
                                             : 13};
            break;
        case C::EVENT_REACH:
            p = {E::REACH, true, kReachHold, 0, 10};
            break;
        case C::EVENT_RON:
        case C::EVENT_HOURA: {
            // Only a ron can have several winners, so a tsumo ignores the count, and a count below
            // 1 is taken as 1. Two rons give 0.5 * 2 + 1.0 * 1 + 1.5 = 3.5 s, a single win 0.5 + 0
            // + 1.5 = 2 s.
            const int n = eventType == C::EVENT_RON && wins > 1 ? wins : 1;
            const float hold =
                kWinOpen * static_cast<float>(n) + kWinBetween * static_cast<float>(n - 1) + kWinAfter;
            const bool tsumo = eventType == C::EVENT_HOURA;
            p = {E::WIN, true, hold, hold, tsumo ? (big ? 8 : 6) : (big ? 9 : 7)};
            break;
        }
        case C::EVENT_RYUKYOKU: {
            // The draw does not hold the loop: its result screen does.
            const bool marks = ryukyokuId == C::RYUKYOKU_NORMAL || ryukyokuId == C::RYUKYOKU_NAGASHIMANGAN;
            // The marks add their 3 s only where they are shown: 2 + 3 = 5 s for an exhausted
            // wall, 2 s for four kans.
            p = {E::RYUKYOKU, false, 0, kDrawBanner + (marks ? kDrawMarks : 0), RyukyokuVoice(ryukyokuId)};
            break;
        }
        case C::EVENT_TEBAN:
        case C::EVENT_CHANKAN:
        case C::EVENT_CHANKAN_NUKIDORA:
            p.effect = E::OFFER;
            break;
        case C::EVENT_GAME_START:
            p.effect = E::HAND_START;
            break;
        case C::EVENT_NEXT_TAIKYOKU:
            p.effect = E::NEXT_HAND;
            break;
        case C::EVENT_SYUKYOKU:
            p.effect = E::MATCH_END;
            break;
        default:
            // The turn mark, the riichi's success and the north-tile set-aside only refresh the table.
            break;
    }
    return p;
}

// The size of a win matters only for the local seat's cut-in; the other seats have one ron and one
// tsumo text whatever the hand is worth.
void EventPresentation::ShowAnnouncement(FxView& fx, int eventType, int cha, bool big) {
    const bool local = cha == 0;
    switch (eventType) {
        case C::EVENT_CHI:
            local ? fx.ShowCutinChi() : fx.ShowTextChi(cha);
            break;
        case C::EVENT_PON:
            local ? fx.ShowCutinPon() : fx.ShowTextPon(cha);
            break;
        case C::EVENT_KAN:
            local ? fx.ShowCutinKan() : fx.ShowTextKan(cha);
            break;
        case C::EVENT_REACH:
            local ? fx.ShowCutinReach() : fx.ShowTextReach(cha);
            break;
        case C::EVENT_RON:
            local ? fx.ShowCutinRon(big) : fx.ShowTextRon(cha);
            break;
        case C::EVENT_HOURA:
            local ? fx.ShowCutinHoora(big) : fx.ShowTextHoora(cha);
            break;
        default:
            break;
    }
}

}  // namespace morvane::mahjong
