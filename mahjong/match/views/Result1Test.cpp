// The mahjong final result over the manual clock: the placings in order, the gains with their bonus
// marks, the reward rows, the experience bar with its rank-ups, and the next button.
#include "mahjong/match/views/Result1.h"

#include <gtest/gtest.h>

#include <string>

#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/views/PlayerLooks.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/Player.h"
#include "match/result/Result1Item.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/SyougouBase.h"

namespace morvane::mahjong {
namespace {

// Seats 0 to 3 hold 12000, 31000, 42000 and 15000 points, so the placings run 2, 1, 3, 0, and
// tests index members by placing but players and friendState by seat. The local seat is 2, the
// winner.
class FinalResult : public ::testing::Test {
protected:
    FinalResult() {
        // The rule system and the game are reached through static calls and outlive a test, so
        // both are emptied before a new table is started.
        MJLogicSys::ResetAll();
        Game::Instance().Clear();
        StartGameInfo info;
        info.myPlayerIndex = 2;
        const int points[4] = {12000, 31000, 42000, 15000};
        for (int seat = 0; seat < 4; ++seat) {
            StartGameInfo::MemberInfo m;
            m.point = points[seat];
            m.playerName = "p" + std::to_string(seat);
            m.userId = "u" + std::to_string(seat);
            // Seat 2 shows a favourite card and a title, seat 1 a title, seat 3 a card, seat 0 neither.
            m.oshiCardId = seat == 2 || seat == 3 ? 1000 + seat : 0;
            m.syogoId = seat == 2 || seat == 1 ? 10 + seat : 0;
            m.syogoCnt = seat;
            info.memberInfoList.push_back(m);
        }
        // A fatal assertion cannot stand in a constructor, so a failed start is recorded and the
        // set-up goes on.
        EXPECT_TRUE(StartTable(false, &input, info));
        // The index is the placing and the value the seat, written out by hand to agree with the
        // points above.
        result->seatIndexes[0] = 2;
        result->seatIndexes[1] = 1;
        result->seatIndexes[2] = 3;
        result->seatIndexes[3] = 0;
        // The bar starts at the first entry and fills towards the next. From 100 to 400 the step
        // is 300 / 30 = 10, so the fill takes 30 frames, or 0.5 s.
        result->playerRankList = {{5, 100, 1000}, {5, 400, 1000}};
        result->getPlayerRankExp = 300;
        result->getCoin = 50;
        screen = platform::Instantiate<Result1>(Result1::Standard(), h.AddCanvas());
    }

    void Show() {
        screen->Show(result, [this] { ++finished; });
    }
    // Seconds until the next button shows.
    double UntilNext() {
        int frames = 0;
        // The limit of 1800 frames (30 s) turns a button that stays hidden into a failed time
        // check instead of an endless loop.
        while (!screen->btn_next->ActiveSelf() && frames < 60 * 30) {
            h.Step();
            ++frames;
        }
        return frames / 60.0;
    }
    // Texts of the active marks directly under the node, in child order rather than in the order
    // they appeared. Children that are not a Text are passed over.
    std::vector<std::string> ShownMarks(platform::SceneObject* node) {
        std::vector<std::string> shown;
        for (size_t i = 0; i < node->ChildCount(); ++i) {
            if (auto* text = dynamic_cast<platform::Text*>(node->Child(i)); text && text->ActiveSelf())
                shown.push_back(text->GetText());
        }
        return shown;
    }

    // Declared before the harness so that it is destroyed after it: members go in reverse order,
    // and the table was started with a pointer to this input.
    LocalInputManager input;
    platform::testing::UiHarness h;
    std::shared_ptr<GameResult> result = std::make_shared<GameResult>();
    Result1* screen = nullptr;
    int finished = 0;
};

TEST_F(FinalResult, PlacingsSlideInInOrderThenTheGainsAndTheButton) {
    Show();
    EXPECT_EQ(screen->members[0]->text_name->GetText(), "p2");
    EXPECT_EQ(screen->members[0]->text_point->GetText(), "42000");
    EXPECT_EQ(screen->members[3]->text_rank->GetText(), "4位");
    // Rankings count from 0, so the seat written as fourth reads 3.
    EXPECT_EQ(Game::Instance().Table().player(0)->ranking(), 3);
    EXPECT_FALSE(screen->number_get_exp->ActiveSelf());
    // 0.5 s, then a panel every 0.3 s, first placing first.
    h.Advance(0.81);
    // The checks sit 0.01 s past each step: 0.81 is just after 0.5 + 0.3, and the advances below
    // add up from there.
    EXPECT_EQ(screen->member_disp_index, 1);
    h.Advance(0.3);
    EXPECT_EQ(screen->member_disp_index, 2);
    EXPECT_LT(screen->members[0]->Rect().anchoredPosition.x, 50);
    EXPECT_GT(screen->members[2]->Rect().anchoredPosition.x, 1000) << "not released yet";
    // This reaches 1.71 s, just past 0.5 + 4 * 0.3, when all four panels are released and the
    // experience gain may show.
    h.Advance(0.6);
    EXPECT_TRUE(screen->number_get_exp->ActiveSelf());
    EXPECT_EQ(screen->number_get_exp->GetText(), "+300");
    EXPECT_FALSE(screen->number_get_coin->ActiveSelf());
    h.Advance(0.5);
    EXPECT_TRUE(screen->number_get_coin->ActiveSelf());
    // The bar: 100 to 400 in steps of 10.
    EXPECT_EQ(screen->text_exp_bar->GetText(), "100 / 1000");
    // At 2.76 s the bar, which starts at about 2.7 s, has moved a few steps. The exact frame is
    // left open, so the next check compares two neighbouring frames instead of a fixed value.
    h.Advance(0.55);
    // stoi stops at the space, so "130 / 1000" reads as 130.
    const int before = std::stoi(screen->text_exp_bar->GetText());
    h.Step();
    EXPECT_GT(before, 100);
    EXPECT_EQ(std::stoi(screen->text_exp_bar->GetText()), before + 10);
    // Thirty more frames cover whatever is left of the 30-step fill, and the bar has to stop on
    // 400 without running past it.
    h.Step(30);
    EXPECT_EQ(screen->text_exp_bar->GetText(), "400 / 1000");
    EXPECT_TRUE(screen->btn_next->ActiveSelf());
    // A second press, such as a quick double tap, must not run the callback again.
    screen->OnNext();
    screen->OnNext();
    EXPECT_EQ(finished, 1);
}

// With a single entry there is nothing to fill towards: the bar keeps its starting value and no
// fill time is added to the 2.7 s.
TEST_F(FinalResult, OneRankEntryShowsTheButtonRightAfterTheGains) {
    result->playerRankList = {{5, 100, 1000}};
    Show();
    // The tolerance of 0.05 s is three frames.
    EXPECT_NEAR(UntilNext(), 0.5 + 4 * 0.3 + 0.5 + 0.5, 0.05);
    EXPECT_EQ(screen->text_exp_bar->GetText(), "100 / 1000");
}

// The middle entry ends rank 5 at its full 1000 and the last opens rank 6, so the bar runs twice,
// the second time from 0 and not from 1000.
TEST_F(FinalResult, ARankUpRestartsTheBarAtZeroOfTheNewRank) {
    result->playerRankList = {{5, 900, 1000}, {5, 1000, 1000}, {6, 10, 1500}};
    Show();
    h.Advance(2.71);
    EXPECT_EQ(screen->number_rank->GetText(), "ランク 5");
    // 900 to 1000 in 30 frames, then the new rank.
    h.Step(25);
    EXPECT_FALSE(screen->obj_rankup->ActiveSelf());
    h.StepUntil([&] { return screen->obj_rankup->ActiveSelf(); });
    EXPECT_EQ(screen->number_rank->GetText(), "ランク 6");
    EXPECT_FALSE(screen->btn_next->ActiveSelf());
    // 0.5 s, then 0 to 10 in 10 frames.
    EXPECT_NEAR(UntilNext(), 0.5 + 10 / 60.0, 0.05);
    EXPECT_EQ(screen->text_exp_bar->GetText(), "10 / 1500");
}

// The floor of 1 shortens small gains: 10 points take 10 frames, where a plain thirtieth would
// stretch them over 30. An empty gain also gives 1, so the step stays positive.
TEST(Result1, TheBarStepIsAThirtiethOfTheGainAndAtLeastOne) {
    EXPECT_FLOAT_EQ(Result1::ExpStep(0, 3000), 100);
    EXPECT_FLOAT_EQ(Result1::ExpStep(0, 10), 1);
    EXPECT_FLOAT_EQ(Result1::ExpStep(500, 500), 1);
}

TEST_F(FinalResult, BonusMarksShowTheirFactorAndEachTakesAThirdOfASecond) {
    struct Case {
        int ticket, heart;
        std::vector<std::string> coinMarks;
        // The marks are listed in child order, the heart before the ticket; extra is the time in
        // seconds added to a showing without bonuses.
        double extra;
    };
    const std::vector<Case> cases = {
        {0, 0, {}, 0},
        {3, 0, {"チケットx3"}, 0.3},
        // A factor without a mark still sounds and waits.
        {5, 0, {}, 0.3},
        {10, 4, {"♥x4", "チケットx10"}, 0.9},
    };
    // One screen is shown for each case in turn, so Show must also take down the marks of the case
    // before: the factor 5 case expects none although x3 was up just before it.
    for (const Case& c : cases) {
        result->coinTicketFactor = c.ticket;
        result->heartFactor = c.heart;
        Show();
        // In the last case the heart counts twice, once for experience and once for coins, and the
        // ticket once: 3 * 0.3 = 0.9 s.
        EXPECT_NEAR(UntilNext(), 2.7 + c.extra + 30 / 60.0, 0.05) << c.ticket;
        EXPECT_EQ(ShownMarks(screen->node_icon_result_coin), c.coinMarks) << c.ticket;
        // The ticket acts on coins alone, so the experience side has a mark just when the heart
        // factor is above 1.
        EXPECT_EQ(ShownMarks(screen->node_icon_result_exp).size(), c.heart > 1 ? 1u : 0u) << c.ticket;
    }
}

// One flag and four events make three rows, so two of the event types give none.
TEST_F(FinalResult, RewardRowsComeOnlyFromEventsWithAPicture) {
    result->isGetRareNpcReward = true;
    for (int type : {9, 13, 8, 12}) {
        GameResultBase::BasicEvent event;
        event.basicEventType = type;
        event.basicGetEventPoint = 7;
        result->BasicEventList.push_back(event);
    }
    Show();
    // Fatal, because the checks below index into the rows.
    ASSERT_EQ(screen->instanceItems.size(), 3u) << "the mystery item, the chips and the jigsaw pieces";
    EXPECT_TRUE(screen->obj_get_item->ActiveSelf());
    // The rows are built and filled when the screen opens but stay hidden until their turn.
    EXPECT_FALSE(screen->instanceItems[1]->ActiveSelf());
    EXPECT_EQ(screen->instanceItems[1]->text_count->GetText(), "x7");
    // The rows add 1.5 s before the bar.
    EXPECT_NEAR(UntilNext(), 2.7 + 1.5 + 30 / 60.0, 0.05);
    EXPECT_TRUE(screen->instanceItems[1]->ActiveSelf());
}

TEST_F(FinalResult, PlacingPicturesWhereThereAreSomeAndFriendButtonsByState) {
    const int states[4] = {0, 11, 10, 20};
    for (int seat = 0; seat < 4; ++seat) result->friendState[seat] = states[seat];
    // The two entries are null pictures: the length of the list decides, so the second placing
    // uses the picture slot and the third falls back to text.
    for (Result1_member* m : screen->members) m->sprites_rank.resize(2);
    Show();
    EXPECT_TRUE(screen->members[1]->icon_rank->ActiveSelf());
    EXPECT_FALSE(screen->members[1]->text_rank->ActiveSelf());
    EXPECT_FALSE(screen->members[2]->icon_rank->ActiveSelf());
    EXPECT_EQ(screen->members[2]->text_rank->GetText(), "3位");
    // Placings show seats 2, 1, 3, 0: states 10, 11, 20, 0.
    struct Buttons {
        bool on, off, req;
    };
    const Buttons expected[4] = {
        {false, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(screen->members[i]->btn_friend_on->ActiveSelf(), expected[i].on) << i;
        EXPECT_EQ(screen->members[i]->btn_friend_off->ActiveSelf(), expected[i].off) << i;
        EXPECT_EQ(screen->members[i]->btn_friend_req->ActiveSelf(), expected[i].req) << i;
    }
}

// From the template's place (-262, 24), a missing card moves the icon 45 to the right, to -217,
// and a missing title lowers it to kNoTitleY, 3. The two moves are independent, so all four
// combinations are covered.
TEST_F(FinalResult, TheFavouriteCardAndTheTitleMoveTheIconWhenMissing) {
    Show();
    struct Case {
        bool card, title;
        platform::Vec2 icon;
    };
    // Placings show seats 2, 1, 3, 0.
    const Case cases[4] = {{true, true, {-262, 24}},
                           {false, true, {-217, 24}},
                           {true, false, {-262, 3}},
                           {false, false, {-217, 3}}};
    for (size_t i = 0; i < 4; ++i) {
        const Result1_member& m = *screen->members[i];
        EXPECT_EQ(m.instance_card->ActiveSelf(), cases[i].card) << i;
        EXPECT_EQ(m.instance_syogo->ActiveSelf(), cases[i].title) << i;
        EXPECT_FLOAT_EQ(m.node_icon_face->Rect().anchoredPosition.x, cases[i].icon.x) << i;
        EXPECT_FLOAT_EQ(m.node_icon_face->Rect().anchoredPosition.y, cases[i].icon.y) << i;
        // The card shares the icon's height, and its place is checked even where the card itself
        // is hidden.
        EXPECT_FLOAT_EQ(m.node_card->Rect().anchoredPosition.y, cases[i].icon.y) << i;
    }
    // The first placing is seat 2, whose title count was set to its seat number.
    EXPECT_EQ(screen->members[0]->instance_syogo->achieveCnt, 2);
    // Shown again (a rejoined result), the panels start from the template's places, not the moved ones.
    Show();
    // A move added to the already moved place would put this icon at -172.
    EXPECT_FLOAT_EQ(screen->members[3]->node_icon_face->Rect().anchoredPosition.x, -217);
    EXPECT_FLOAT_EQ(screen->members[0]->node_icon_face->Rect().anchoredPosition.x, -262);
}

TEST_F(FinalResult, NamesAreShownAsWrittenNeverAsMarkup) {
    Player player;
    player.playerName = "<color=#ff0000>めい</color>";
    auto* text = h.AddCanvas()->AddChild<platform::Text>("name");
    // Markup is switched on first, so the tags would be swallowed if ShowName passed the name on
    // unprotected.
    text->richText = true;
    PlayerLooks::ShowName(text, &player);
    EXPECT_EQ(text->ShownText(), player.playerName);
}

// Needs no table, so it does without the fixture. The screen must also stay hidden, since there is
// nothing to present.
TEST(Result1, WithoutAResultTheCallbackRunsAtOnce) {
    platform::testing::UiHarness h;
    auto* screen = platform::Instantiate<Result1>(Result1::Standard(), h.AddCanvas());
    int finished = 0;
    screen->Show(nullptr, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(screen->ActiveSelf());
}

}  // namespace
}  // namespace morvane::mahjong
