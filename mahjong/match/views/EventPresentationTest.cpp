// Every event of the round controller: the effect the table shows, whether it holds the event loop, for
// how long, the time to a hand's result screen and the acting seat's line.
#include "mahjong/match/views/EventPresentation.h"

#include <gtest/gtest.h>

#include <vector>

#include "mahjong/match/views/FxView.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/testing/UiHarness.h"

namespace morvane::mahjong {
namespace {

using C = MahjongConst;
using E = EventPresentation::Effect;

// Of depends on nothing but its arguments, so the table of cases runs without a scene. Each row
// gives the four arguments first, then the five fields expected back.
TEST(EventPresentation, EachEventHasItsEffectAndWait) {
    struct Case {
        // Printed with a failed check, since all rows share the same five checks and the source
        // line alone would not tell which one broke.
        const char* what;
        int type, wins;
        bool big;
        int ryukyoku;
        E effect;
        bool holds;
        float hold, toResult;
        int voice;
    };
    // The win rows pin the timing formula: one ron takes 0.5 + 1.5 = 2 s, two take 1 + 1 + 1.5 =
    // 3.5 s and three take 1.5 + 2 + 1.5 = 5 s. The tsumo of mangan passes 3 wins on purpose and
    // still expects 2 s, because the count applies to rons alone. The draws expect 5 s where marks
    // follow the banner and 2 s elsewhere, with a hold of 0 in both.
    const std::vector<Case> cases = {
        {"discard", C::EVENT_SUTEHAI, 1, false, 0, E::DISCARD, true, 0, 0, 0},
        {"riichi discard", C::EVENT_REACH_SUTEHAI, 1, false, 0, E::DISCARD, true, 0, 0, 0},
        {"chi", C::EVENT_CHI, 1, false, 0, E::CALL, true, 1.0f, 0, 11},
        {"pon", C::EVENT_PON, 1, false, 0, E::CALL, true, 1.0f, 0, 12},
        {"kan", C::EVENT_KAN, 1, false, 0, E::CALL, true, 1.0f, 0, 13},
        {"ron", C::EVENT_RON, 1, false, 0, E::WIN, true, 2.0f, 2.0f, 7},
        {"ron of mangan", C::EVENT_RON, 1, true, 0, E::WIN, true, 2.0f, 2.0f, 9},
        {"double ron: each win in turn", C::EVENT_RON, 2, false, 0, E::WIN, true, 3.5f, 3.5f, 7},
        {"triple ron", C::EVENT_RON, 3, false, 0, E::WIN, true, 5.0f, 5.0f, 7},
        {"tsumo", C::EVENT_HOURA, 1, false, 0, E::WIN, true, 2.0f, 2.0f, 6},
        {"tsumo of mangan", C::EVENT_HOURA, 3, true, 0, E::WIN, true, 2.0f, 2.0f, 8},
        {"replacement draw", C::EVENT_RINSYANTSUMO, 1, false, 0, E::DRAW_TILE, true, 0, 0, 0},
        {"draw", C::EVENT_TSUMOHAI, 1, false, 0, E::DRAW_TILE, true, 0, 0, 0},
        {"replacement after a north tile", C::EVENT_NUKI_RINSYANTSUMOHAI, 1, false, 0, E::DRAW_TILE, true, 0,
         0, 0},
        {"turn mark", C::EVENT_UPDATE_TEBAN, 1, false, 0, E::NONE, false, 0, 0, 0},
        {"wall exhausted: banner, then tenpai marks", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_NORMAL,
         E::RYUKYOKU, false, 0, 5.0f, 15},
        {"nagashi mangan", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_NAGASHIMANGAN, E::RYUKYOKU, false, 0,
         5.0f, 15},
        {"nine terminals", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_9SYU9HAI, E::RYUKYOKU, false, 0, 2.0f,
         20},
        {"four winds", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_4FURENDA, E::RYUKYOKU, false, 0, 2.0f, 21},
        {"four kans", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_4KAIKAN, E::RYUKYOKU, false, 0, 2.0f, 22},
        {"four riichi", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_4CHAREACH, E::RYUKYOKU, false, 0, 2.0f, 23},
        {"three rons", C::EVENT_RYUKYOKU, 1, false, C::RYUKYOKU_3CHAHO, E::RYUKYOKU, false, 0, 2.0f, 24},
        {"own turn", C::EVENT_TEBAN, 1, false, 0, E::OFFER, false, 0, 0, 0},
        {"hand start", C::EVENT_GAME_START, 1, false, 0, E::HAND_START, false, 0, 0, 0},
        {"next hand", C::EVENT_NEXT_TAIKYOKU, 1, false, 0, E::NEXT_HAND, false, 0, 0, 0},
        {"match end", C::EVENT_SYUKYOKU, 1, false, 0, E::MATCH_END, false, 0, 0, 0},
        {"kan robbing", C::EVENT_CHANKAN, 1, false, 0, E::OFFER, false, 0, 0, 0},
        {"north tile robbing", C::EVENT_CHANKAN_NUKIDORA, 1, false, 0, E::OFFER, false, 0, 0, 0},
        {"riichi", C::EVENT_REACH, 1, false, 0, E::REACH, true, 1.0f, 0, 10},
        {"riichi accepted", C::EVENT_REACH_SUCCESS, 1, false, 0, E::NONE, false, 0, 0, 0},
        {"north tile", C::EVENT_NUKIDORA, 1, false, 0, E::NONE, false, 0, 0, 0},
    };
    // The checks are EXPECT and not ASSERT, so one wrong field does not hide the others or the
    // rows after it.
    for (const Case& c : cases) {
        const EventPresentation p = EventPresentation::Of(c.type, c.wins, c.big, c.ryukyoku);
        EXPECT_EQ(p.effect, c.effect) << c.what;
        EXPECT_EQ(p.holdsLoop, c.holds) << c.what;
        EXPECT_FLOAT_EQ(p.hold, c.hold) << c.what;
        // Equal to the hold for wins, but for a drawn hand it is the only time set, so the two are
        // checked apart.
        EXPECT_FLOAT_EQ(p.toResult, c.toResult) << c.what;
        EXPECT_EQ(p.voice, c.voice) << c.what;
    }
}

// Runs the announcements on a real view built from its template, where every effect starts hidden;
// whatever is active afterwards was shown by the call under test.
TEST(EventPresentation, TheLocalSeatGetsTheCutInAndOthersTheTextAtTheirSeat) {
    platform::testing::UiHarness h;
    // Init is not called, so no member pictures are requested; the cut-ins have to show without
    // them.
    auto* fx = platform::Instantiate<FxView>(FxView::Standard(), h.AddCanvas());
    EventPresentation::ShowAnnouncement(*fx, C::EVENT_PON, 0, false);
    EXPECT_TRUE(fx->cutinPon->ActiveSelf());
    EXPECT_FALSE(fx->textPon->ActiveSelf());
    // Takes the pon cut-in away, so the ron below starts from a table with no effects.
    fx->Clear();
    // A big win at seat 2 is the telling case: the flag would pick the larger cut-in for the local
    // seat, but here it must change nothing.
    EventPresentation::ShowAnnouncement(*fx, C::EVENT_RON, 2, true);
    EXPECT_FALSE(fx->cutinRon2->ActiveSelf());
    EXPECT_TRUE(fx->textRon->ActiveSelf());
    // There is one ron text for all seats, so being shown at the right seat means having been
    // moved under that seat's node.
    EXPECT_EQ(fx->textRon->Parent(), fx->nodeEffect[2]);
    // The view is not cleared first; the ron text may stay, as only the two tsumo cut-ins are
    // looked at.
    EventPresentation::ShowAnnouncement(*fx, C::EVENT_HOURA, 0, true);
    EXPECT_TRUE(fx->cutinHoora2->ActiveSelf());
    // The ordinary and the big tsumo have separate cut-ins, and just one of them may appear.
    EXPECT_FALSE(fx->cutinHoora1->ActiveSelf());
}

}  // namespace
}  // namespace morvane::mahjong
