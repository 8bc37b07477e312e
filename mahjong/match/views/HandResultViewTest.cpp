// The win and draw result screens: the limit names and closing voices, the yaku rows' marks, the winning
// hand's geometry, and the presentation over the manual clock (rows one a second, the count of 1000 a
// frame, the new placings, the next button and the online countdown).
#include <gtest/gtest.h>

#include <vector>

#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/AgariResultView.h"
#include "mahjong/match/views/RyukyokuResultView.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/testing/UiHarness.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;
using Layout = AgariResultView::TehaiLayout;

// Builds a yaku list from pairs of id and han. All entries share the placeholder name "役", since
// the tests using it depend on ids, han and the number of rows.
YakuDataList Yaku(std::vector<std::pair<int, int>> idHan) {
    YakuDataList list;
    for (auto [id, han] : idHan) list.Add(YakuData(id, han, 0, "役", 0));
    return list;
}

TEST(AgariResultView, LimitNameAndClosingVoiceFollowTheWin) {
    struct Case {
        const char* what;
        int mangan, yakuman, han;
        std::vector<std::pair<int, int>> yaku;
        int index, voice;
    };
    // Index and voice are tied to the counts. Below yakuman the index is the mangan count less
    // one, so haneman, 2, gives 1 and voice 71. With a real yakuman yaku the index is 4 plus the
    // yakuman count, so a double gives 6. Seven yakuman would give 11, past the names, hence -1
    // with voice 80.
    const std::vector<Case> cases = {
        {"below mangan", 0, 0, 3, {{S::YAKU_REACH, 1}}, -1, 0},
        {"mangan", 1, 0, 5, {{S::YAKU_REACH, 5}}, 0, 70},
        {"haneman", 2, 0, 6, {{S::YAKU_REACH, 6}}, 1, 71},
        {"sanbaiman", 4, 0, 11, {{S::YAKU_CHINITSU, 11}}, 3, 73},
        {"counted yakuman: 13 han without a yakuman yaku",
         5,
         1,
         13,
         {{S::YAKU_CHINITSU, 6}, {S::YAKU_DORA, 7}},
         4,
         80},
        {"yakuman", 5, 1, 13, {{S::YAKU_DAISANGEN, 13}}, 5, 74},
        {"double yakuman", 5, 2, 26, {{S::YAKU_DAISANGEN, 13}, {S::YAKU_TSUUIISOU, 13}}, 6, 75},
        {"no name past the list", 5, 7, 91, {{S::YAKU_DAISANGEN, 91}}, -1, 80},
    };
    for (const Case& c : cases) {
        AgariResult r;
        r.manganCount = c.mangan;
        r.yakumanCount = c.yakuman;
        r.han = c.han;
        r.yakuList = Yaku(c.yaku);
        EXPECT_EQ(AgariResultView::ManganIndex(r), c.index) << c.what;
        EXPECT_EQ(AgariResultView::ClosingVoice(r), c.voice) << c.what;
    }
    // Entries 4 and 6 are checked by text, so that the indices above are known to point at the
    // intended names.
    EXPECT_EQ(AgariResultView::ManganNames()[4], "数え役満");
    EXPECT_EQ(AgariResultView::ManganNames()[6], "ダブル役満");
}

TEST(AgariResultView, YakuRowShowsHanOrTheYakumanMarks) {
    platform::testing::UiHarness h;
    auto* row = h.AddCanvas()->AddChild<AgariResultView_YakuListItem>("row");
    // The row's widgets are attached by hand instead of through the screen's template, so only
    // SetData is under test.
    row->num_han = row->AddChild<platform::Text>("han");
    row->obj_yakuman = row->AddChild<platform::SceneObject>("yakuman");
    row->obj_double = row->AddChild<platform::SceneObject>("double");
    struct Case {
        int han;
        bool number, yakuman, dbl;
    };
    // The values sit on both sides of the two limits: 12 is still a number, 13 to 25 show the
    // single yakuman mark, and 26 switches to the double one, which replaces the single mark.
    for (const Case& c :
         {Case{3, true, false, false}, Case{12, true, false, false}, Case{13, false, true, false},
          Case{25, false, true, false}, Case{26, false, false, true}}) {
        row->SetData("立直", c.han);
        EXPECT_EQ(row->num_han->ActiveSelf(), c.number) << c.han;
        EXPECT_EQ(row->obj_yakuman->ActiveSelf(), c.yakuman) << c.han;
        EXPECT_EQ(row->obj_double->ActiveSelf(), c.dbl) << c.han;
        EXPECT_FALSE(row->ActiveSelf()) << "a row starts hidden";
    }
    row->SetData("立直", 2);
    EXPECT_EQ(row->num_han->GetText(), "2飜");
}

// Plain input for the layout function. A 0 in tehai is an empty place, and furoHai holds five
// slots for each of up to four melds, so meld n starts at slot 5 * n.
struct Hand {
    int tehai[14] = {};
    int furoHai[20] = {};
    int furoType[4] = {};
    int furoCount = 0;
    Layout Lay(int agari = 5) const {
        return AgariResultView::LayoutTehai(tehai, agari, furoHai, furoType, furoCount);
    }
};

TEST(AgariResultView, ClosedHandPutsTheWinningTileAfterAGapAndNeedsNoFit) {
    Hand hand;
    // Thirteen tiles numbered 1 to 9 and then 1 to 4. None may be 0, which would read as an empty
    // place.
    for (int i = 0; i < 13; ++i) hand.tehai[i] = 1 + i % 9;
    const Layout l = hand.Lay();
    ASSERT_EQ(l.tiles.size(), 14u);
    EXPECT_FLOAT_EQ(l.tiles[12].x, 12 * 39.0f);
    // An upright tile is 39 wide and a gap is 9.75, a quarter of that, so the winning tile starts
    // at 516.75.
    EXPECT_FLOAT_EQ(l.tiles[13].x, 13 * 39.0f + 9.75f);
    EXPECT_FLOAT_EQ(l.width, 14 * 39.0f + 9.75f);
    // The width of 555.75 is below the 565.5 available, so the hand keeps its full size.
    EXPECT_FLOAT_EQ(l.scale, 1);
}

TEST(AgariResultView, MeldsLieAfterTheHandWithTheCalledTileSideways) {
    Hand hand;
    // Seven tiles in hand, a pon called from the middle and a chi: wider than 565.5, so shrunk.
    for (int i = 0; i < 7; ++i) hand.tehai[i] = 1 + i;
    // The pon marks its called tile with NAKARE_BIT, here in the middle slot. The chi carries no
    // such bit, and its called tile is recognised by standing first, which is why 35 comes before
    // 33 and 34.
    const int pon[5] = {17, 17 | C::NAKARE_BIT, 17, 0, 0}, chi[5] = {35, 33, 34, 0, 0};
    std::copy(pon, pon + 5, hand.furoHai);
    std::copy(chi, chi + 5, hand.furoHai + 5);
    hand.furoType[0] = C::PON;
    hand.furoType[1] = C::CHI;
    hand.furoCount = 2;
    const Layout l = hand.Lay();
    // Seven tiles in hand, the winning tile and two melds of three.
    ASSERT_EQ(l.tiles.size(), 14u);
    // Eight tiles and the gap before the winning one end at 321.75. The two further gaps put the
    // first meld at 341.25.
    const float afterAgari = 8 * 39.0f + 9.75f;
    // One gap before the melds, one before each meld.
    EXPECT_FLOAT_EQ(l.tiles[8].x, afterAgari + 2 * 9.75f);
    EXPECT_FALSE(l.tiles[8].sideways);
    EXPECT_TRUE(l.tiles[9].sideways);
    // A tile lying sideways takes 51 instead of 39, so the next one starts 51 further on.
    EXPECT_FLOAT_EQ(l.tiles[10].x, l.tiles[9].x + 51);
    EXPECT_TRUE(l.tiles[11].sideways) << "a chi's first tile is the called one";
    EXPECT_FLOAT_EQ(l.tiles[11].x, l.tiles[10].x + 39 + 9.75f);
    const float width = l.tiles[13].x + 39;
    EXPECT_FLOAT_EQ(l.width, width);
    // Guards the test itself: if the row fitted, the scale would be 1 and the shrinking would go
    // unchecked.
    ASSERT_GT(width, 565.5f);
    EXPECT_FLOAT_EQ(l.scale, 565.5f / width);
}

TEST(AgariResultView, KansShowTheirBacksAndTheAddedTileOnTopOfTheCalledOne) {
    Hand hand;
    hand.tehai[0] = 9;
    // A closed kan fills slots 0-3. In the extended pon, slot 3 is empty and slot 4 holds the tile
    // added later, while the called tile keeps its bit in slot 1.
    const int ankan[5] = {49, 49, 49, 49, 0}, kakan[5] = {18, 18 | C::NAKARE_BIT, 18, 0, 18};
    std::copy(ankan, ankan + 5, hand.furoHai);
    std::copy(kakan, kakan + 5, hand.furoHai + 5);
    hand.furoType[0] = C::ANKAN;
    hand.furoType[1] = C::MINKAN;
    hand.furoCount = 2;
    const Layout l = hand.Lay(9);
    // One tile in hand and the winning one, then four tiles for each kan. The empty slot of the
    // second kan produces no tile.
    ASSERT_EQ(l.tiles.size(), 2u + 4 + 4);
    // A closed kan shows its two outer tiles face down and the two inner ones open.
    const bool backs[4] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l.tiles[2 + i].faceDown, backs[i]) << i;
    const float start = l.tiles[5].x + 39 + 9.75f;
    EXPECT_FLOAT_EQ(l.tiles[6].x, start);
    // The called tile (slot 1) and the added tile share one place, the added one a row higher.
    EXPECT_TRUE(l.tiles[7].sideways);
    EXPECT_TRUE(l.tiles[8].sideways);
    EXPECT_FLOAT_EQ(l.tiles[7].x, start + 39);
    EXPECT_FLOAT_EQ(l.tiles[8].x, start + 39);
    // The added tile is raised by 39, so it needs height but no extra width.
    EXPECT_FLOAT_EQ(l.tiles[8].y, 39);
    EXPECT_FLOAT_EQ(l.tiles[9].x, start + 39 + 51);
    // The second kan is therefore only three tiles wide: 39 upright, 51 sideways and 39 upright.
    EXPECT_FLOAT_EQ(l.width, start + 39 + 51 + 39);
}

// The screens on a table of four seats: the local seat 1, so relative seat i is seat (1 + i) % 4.
class ResultScreen : public ::testing::Test {
protected:
    ResultScreen() {
        // The rules and the game state are global, so whatever an earlier test left there is
        // cleared before the table is set up.
        S::ResetAll();
        Game& game = Game::Instance();
        game.Clear();
        StartGameInfo info;
        // Seat 1 is local so that relative and absolute seats differ. With seat 0, a view that
        // mixed them up would still pass.
        info.myPlayerIndex = 1;
        for (int seat = 0; seat < 4; ++seat) {
            StartGameInfo::MemberInfo m;
            m.point = 25000;
            m.playerName = "p" + std::to_string(seat);
            info.memberInfoList.push_back(m);
        }
        // A non-fatal check is used because fatal GoogleTest assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(StartTable(false, &input, info));
        canvas = h.AddCanvas();
    }
    // The online flag lives in the global Game, so it is lowered here even when a test ends early;
    // otherwise later offline tests would get a countdown.
    ~ResultScreen() override { Game::Instance().isOnlineMulti = false; }

    static FieldData& Table() { return Game::Instance().Table(); }

    // Shows a win and counts the finish calls in finished, so tests can tell a single call from a
    // repeated one. The callback captures the fixture.
    AgariResultView* ShowWin(const AgariResult& r) {
        auto* view = platform::Instantiate<AgariResultView>(AgariResultView::Standard({}), canvas);
        view->Show(r, [this] { ++finished; });
        return view;
    }

    // A ron of seat 2 on seat 0: two yaku rows, seat 0 from 1,000 to -7,000.
    static AgariResult Ron() {
        AgariResult r;
        r.whoWin = 2;
        r.whoFurikomi = 0;
        r.isRon = true;
        r.fu = 30;
        r.han = 4;
        r.amount = 8000;
        r.manganCount = 1;
        r.yakuList = Yaku({{S::YAKU_REACH, 1}, {S::YAKU_DORA, 3}});
        // The winner's tiles are read from the shared rules state and not from the result, so one
        // is placed there.
        S::TEHAI[2][0] = 1;
        r.agariHai = 1;
        // These arrays are by absolute seat. Seat 0 pays 8000 to seat 2, and the total stays
        // 100000.
        r.lastScore = {{1000, 25000, 25000, 49000}};
        r.nextScore = {{-7000, 25000, 33000, 49000}};
        // Placings count from 0. Seats 1 and 2 are level at 25000 and placed 1 and 2; the win
        // swaps them, which is the change from "3位" to "2位" checked later.
        r.lastRank = {{3, 1, 2, 0}};
        r.nextRank = {{3, 2, 1, 0}};
        return r;
    }

    // Declared before the harness and therefore destroyed after it, so the input object outlives
    // the scene.
    LocalInputManager input;
    platform::testing::UiHarness h;
    platform::Canvas* canvas = nullptr;
    int finished = 0;
};

TEST_F(ResultScreen, WinRevealsRowsThenCountsAThousandAFrameToTheNewScores) {
    AgariResultView* view = ShowWin(Ron());
    ASSERT_EQ(view->yakulistietms.size(), 2u);
    // Relative seat 3 is seat 0, the loser; relative seat 1 the winner.
    HandResultView_member* loser = view->members[3];
    EXPECT_EQ(loser->number_score->GetText(), "1000");
    EXPECT_FALSE(loser->text_ammount->ActiveSelf());
    EXPECT_EQ(view->text_mangan->GetText(), "満貫");
    EXPECT_EQ(view->members[1]->text_ammount->GetText(), "+8000");
    EXPECT_EQ(loser->text_ammount->GetText(), "-8000");
    EXPECT_EQ(view->members[2]->text_ammount->GetText(), "0");
    // The first row comes after half a second; the extra 0.01 steps just past that moment, and the
    // later full-second steps keep the same margin.
    h.Advance(0.51);
    EXPECT_TRUE(view->yakulistietms[0]->ActiveSelf());
    EXPECT_FALSE(view->yakulistietms[1]->ActiveSelf());
    h.Advance(1.0);
    EXPECT_TRUE(view->yakulistietms[1]->ActiveSelf());
    EXPECT_FALSE(view->group_ammount->ActiveSelf());
    h.Advance(1.0);
    EXPECT_TRUE(view->group_ammount->ActiveSelf());
    EXPECT_FALSE(loser->text_ammount->ActiveSelf());
    // The count: 1000 a frame, the below-zero mark once the shown score drops below 0.
    h.StepUntil([&] { return loser->text_ammount->ActiveSelf(); });
    EXPECT_EQ(loser->number_score->GetText(), "0");
    // Zero is not yet below zero, so the mark must wait for the next frame.
    EXPECT_FALSE(loser->icon_hako->ActiveSelf());
    h.Step();
    EXPECT_EQ(loser->number_score->GetText(), "-1000");
    EXPECT_TRUE(loser->icon_hako->ActiveSelf());
    // Two steps up from 25000. All four panels count in the same frames.
    EXPECT_EQ(view->members[1]->number_score->GetText(), "27000");
    EXPECT_EQ(view->members[1]->rank->GetText(), "3位") << "the old placing until the count ends";
    // With the two steps already taken this makes eight, the full 8000 for both the winner and the
    // loser.
    h.Step(6);
    EXPECT_EQ(loser->number_score->GetText(), "-7000");
    EXPECT_EQ(view->members[1]->number_score->GetText(), "33000");
    // The frame after the last move ends the count with the new placings.
    EXPECT_EQ(view->members[1]->rank->GetText(), "3位");
    // The ninth call finds nothing left to move, which ends the count and sets the new placings.
    h.Step();
    EXPECT_EQ(view->members[1]->rank->GetText(), "2位");
    EXPECT_FALSE(view->button_next->ActiveSelf());
    h.Advance(0.2);
    EXPECT_TRUE(view->button_next->ActiveSelf());
    EXPECT_FALSE(view->next_time->ActiveSelf()) << "no countdown offline";
    // Longer than the five seconds of the online countdown, to show that offline nothing presses
    // the button.
    h.Advance(6);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(h.Tap(*view->button_next));
    h.Step();
    // The result of the second tap is ignored on purpose. The button is disabled by then, and what
    // matters is that the callback count stays at 1.
    h.Tap(*view->button_next);
    EXPECT_EQ(finished, 1);
}

TEST_F(ResultScreen, OnlineTheWinAdvancesAfterFiveSecondsAndFinishesOnce) {
    // Must be set before the screen reaches its next button, because the flag is read at that
    // point.
    Game::Instance().isOnlineMulti = true;
    AgariResultView* view = ShowWin(Ron());
    h.StepUntil([&] { return view->button_next->ActiveSelf(); });
    EXPECT_TRUE(view->next_time->ActiveSelf());
    EXPECT_EQ(view->text_next_time->GetText(), "5");
    h.Advance(4.5);
    // After 4.5 of the 5 seconds 0.5 is left, which is rounded up to "1".
    EXPECT_EQ(view->text_next_time->GetText(), "1");
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(h.Tap(*view->button_next));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->next_time->ActiveSelf());
    // Runs past the moment when the countdown would have ended, to show that it does not finish
    // the screen a second time.
    h.Advance(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ResultScreen, WinWithoutAWinnerSeatGoesOnAtOnce) {
    AgariResult r = Ron();
    // Seats are 0-3, so there is no panel or hand to show for this winner.
    r.whoWin = 7;
    AgariResultView* view = ShowWin(r);
    // Already 1 with no frame advanced, so the callback ran inside Show itself.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(ResultScreen, DrawMarksTenpaiSeatsAndCountsThePayments) {
    RyukyokuResult r(C::RYUKYOKU_NORMAL);
    r.isTempai = {{true, false, false, false}};
    r.scorePlus = {{3000, -1000, -1000, -1000}};
    // The table already holds the scores after the payments. The screen has to work back to the
    // old ones: 28000 less 3000 gives the 25000 it starts from, and 24000 plus 1000 gives the same
    // for the others.
    Table().player(0)->SetPoints(28000);
    for (int seat = 1; seat < 4; ++seat) Table().player(seat)->SetPoints(24000);
    auto* view = platform::Instantiate<RyukyokuResultView>(RyukyokuResultView::Standard(), canvas);
    view->Show(r, [this] { ++finished; });
    // Relative seat 3 is (1 + 3) % 4 = seat 0, the only tenpai hand; relative seat 0 is the local
    // seat 1.
    auto* tenpaiSeat = static_cast<RyukyokuResultView_member*>(view->members[3]);
    auto* me = static_cast<RyukyokuResultView_member*>(view->members[0]);
    EXPECT_EQ(view->ryukyokuType->GetText(), "流局");
    EXPECT_EQ(tenpaiSeat->tenpai->GetText(), "聴牌");
    EXPECT_EQ(me->tenpai->GetText(), "不聴");
    EXPECT_EQ(tenpaiSeat->number_score->GetText(), "25000");
    EXPECT_TRUE(me->text_ammount->ActiveSelf()) << "the change shows at once on a draw";
    h.Advance(0.51);
    // Waits for the button instead of a fixed time, since it comes after the count has ended.
    h.StepUntil([&] { return view->button_next->ActiveSelf(); });
    EXPECT_EQ(tenpaiSeat->number_score->GetText(), "28000");
    EXPECT_EQ(me->number_score->GetText(), "24000");
}

TEST_F(ResultScreen, NineTerminalsShowNoMarksAndNoCount) {
    RyukyokuResult r(C::RYUKYOKU_9SYU9HAI);
    // Each seat gets a different last placing, so the rank checked at the end can only have come
    // from the local seat 1.
    for (int seat = 0; seat < 4; ++seat) Table().player(seat)->rankingLast = seat;
    auto* view = platform::Instantiate<RyukyokuResultView>(RyukyokuResultView::Standard(), canvas);
    view->Show(r, [this] { ++finished; });
    EXPECT_EQ(view->ryukyokuType->GetText(), "流局");
    for (HandResultView_member* m : view->members)
        EXPECT_FALSE(static_cast<RyukyokuResultView_member*>(m)->tenpai->ActiveSelf());
    // Stops just short of the half second, and the next step goes just past it, so the wait is
    // pinned from both sides.
    h.Advance(0.45);
    EXPECT_FALSE(view->button_next->ActiveSelf());
    h.Advance(0.1);
    EXPECT_TRUE(view->button_next->ActiveSelf()) << "no payments: the button follows the 0.5 s wait";
    EXPECT_EQ(view->members[0]->rank->GetText(), "2位") << "seat 1 keeps its last placing";
}

TEST(RyukyokuResultView, BannerAndMarksByKindOfDraw) {
    EXPECT_EQ(RyukyokuResultView::BannerIndex(C::RYUKYOKU_4FURENDA), 1);
    EXPECT_EQ(RyukyokuResultView::BannerIndex(C::RYUKYOKU_4KAIKAN), 2);
    EXPECT_EQ(RyukyokuResultView::BannerIndex(C::RYUKYOKU_4CHAREACH), 3);
    EXPECT_EQ(RyukyokuResultView::BannerIndex(C::RYUKYOKU_3CHAHO), 4);
    // Kinds without a banner of their own share entry 0.
    for (int kind : {C::RYUKYOKU_NORMAL, C::RYUKYOKU_NAGASHIMANGAN, C::RYUKYOKU_9SYU9HAI})
        EXPECT_EQ(RyukyokuResultView::BannerIndex(kind), 0) << kind;
    RyukyokuResult nagashi(C::RYUKYOKU_NAGASHIMANGAN);
    AgariResult win;
    win.whoWin = 2;
    nagashi.nagashiManganList.push_back(win);
    // Every seat is set tenpai on purpose: on a nagashi mangan only the seat in its list is
    // marked, and the flags of the others must be ignored.
    nagashi.isTempai = {{true, true, true, true}};
    EXPECT_EQ(RyukyokuResultView::MarkOf(nagashi, 2), RyukyokuResultView::MARK_NAGASHI);
    EXPECT_EQ(RyukyokuResultView::MarkOf(nagashi, 0), RyukyokuResultView::MARK_NONE);
    RyukyokuResult fourWinds(C::RYUKYOKU_4FURENDA);
    // The same flags on an abortive draw must not produce a mark either.
    fourWinds.isTempai = {{true, true, true, true}};
    EXPECT_EQ(RyukyokuResultView::MarkOf(fourWinds, 0), RyukyokuResultView::MARK_NONE);
}

}  // namespace
}  // namespace morvane::mahjong
