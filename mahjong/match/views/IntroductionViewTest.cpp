// The introduction of the players over the manual clock: the panels, the entrances online, the support
// powers counting at one speed with their colours and crown, the greeting, and the total time.
#include "mahjong/match/views/IntroductionView.h"

#include <gtest/gtest.h>

#include <vector>

#include "mahjong/match/input/LocalInputManager.h"
#include "mahjong/match/input/StartTable.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/rules/MJLogicSys.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Text.h"

namespace morvane::mahjong {
namespace {

// Zeros describe an ordinary seat: userType 0 counts as neither member nor guest, and a card or
// title of 0 means the seat has none. Seat() copies the four values into the start information, so
// braces such as {0, 0, 101101, 3} read as type, power, card, title.
struct SeatInfo {
    int userType = 0;
    float power = 0;
    int card = 0, title = 0;
};

class Introduction : public ::testing::Test {
protected:
    // The rules engine and Game keep state beyond one test, so both are cleared first; this also
    // lets a test call Seat twice. A second call makes a new view on a new canvas, while guides
    // keeps the hints of the first.
    void Seat(const std::vector<SeatInfo>& seats, bool online = false) {
        MJLogicSys::ResetAll();
        Game::Instance().Clear();
        StartGameInfo info;
        info.myPlayerIndex = 1;
        for (const SeatInfo& s : seats) {
            StartGameInfo::MemberInfo m;
            m.userType = s.userType;
            m.issuiRyoku = s.power;
            m.oshiCardId = s.card;
            m.syogoId = s.title;
            m.playerName = "p";
            info.memberInfoList.push_back(m);
        }
        // A failed ASSERT leaves only Seat, not the calling test, and view is then not replaced.
        ASSERT_TRUE(StartTable(false, &input, info));
        Game::Instance().isOnlineMulti = online;
        view = platform::Instantiate<IntroductionView>(IntroductionView::Standard(), h.AddCanvas());
        // Entrance effects that show themselves.
        const auto effect = platform::Template(
            [](platform::SceneObject& p) { return p.AddChild<platform::SceneObject>("fx"); });
        // An effect without a template is skipped without a wait, so the entrance seconds measured
        // online depend on both templates being set before Show.
        view->FxIntroHonnin = effect;
        view->FxIntroGeinin = effect;
        view->setGuide = [this](int id) { guides.push_back(id); };
        view->Init();
    }
    // The flag lives in the shared Game, so it is put back for the tests that follow.
    ~Introduction() override { Game::Instance().isOnlineMulti = false; }

    // Seconds from Show to the callback.
    double Run() {
        int frames = 0;
        bool done = false;
        view->Show([&] { done = true; });
        // Gives up after 3600 steps, 60 s at 60 steps per second, so a callback that is never
        // called fails the check below instead of hanging the test.
        while (!done && frames < 60 * 60) {
            h.Step();
            ++frames;
        }
        EXPECT_TRUE(done);
        return frames / 60.0;
    }

    // Declared before the harness and therefore destroyed after it; StartTable receives its
    // address.
    LocalInputManager input;
    platform::testing::UiHarness h;
    IntroductionView* view = nullptr;
    std::vector<int> guides;
};

// 1 s, the panels, 1 s (offline), the count of about 1 s and 0.5 s, 1.5 s of greeting, 1 s out.
constexpr double kOfflineWithCount = 1 + 1 + 1 + 0.5 + 1.5 + 1;

// Both entrance templates are set here too, so a total of 6 s shows that being offline is what
// leaves the entrance out. The member at seat 2 still decides the greeting.
TEST_F(Introduction, OfflineAMemberAmongTheComputerSeatsIsGreetedWithoutAnEntrance) {
    Seat({{0, 500}, {0, 1000}, {5, 250}, {0, 0}});
    EXPECT_TRUE(view->isHonninPresent);
    EXPECT_NEAR(Run(), kOfflineWithCount, 0.1);
    EXPECT_EQ(guides, std::vector<int>{11002});
}

// The plain run lasts about 7.3 s. The second run has the same powers, so the count takes equally
// long and the difference is the two entrances alone, 4 + 3 = 7 s.
TEST_F(Introduction, OnlineTheMemberAndGuestEntrancesAddTheirSeconds) {
    Seat({{0, 500}, {0, 1000}, {0, 250}, {0, 0}}, true);
    const double plain = Run();
    // 1 s, four panels 0.5 s apart, 0.3 s, the count, 0.5 s, 1.5 s, 1 s.
    EXPECT_NEAR(plain, 1 + 4 * 0.5 + 0.3 + 1 + 0.5 + 1.5 + 1, 0.1);
    EXPECT_EQ(guides, std::vector<int>{11001});
    Seat({{0, 500}, {7, 1000}, {200000000, 250}, {0, 0}}, true);
    EXPECT_NEAR(Run() - plain, 4 + 3, 0.1);
    // The list still starts with the 11001 of the first run, so only the last hint is compared.
    // With a member and a guest both seated, the member's greeting wins.
    EXPECT_EQ(guides.back(), 11002);
}

TEST(IntroductionViewAlone, AGuestAloneGetsItsOwnGreeting) {
    EXPECT_EQ(IntroductionView::GreetingId(false, true), 11003);
    EXPECT_EQ(IntroductionView::GreetingId(true, true), 11002);
}

// With every power at 0, the count and the 0.5 s after it give way to a single second, 5.5 s in
// all against 6 s with a count. The number labels stay hidden instead of showing a 0.
TEST_F(Introduction, WithoutSupportPowerThereIsNoCountButASecond) {
    Seat({{}, {}, {}, {}});
    EXPECT_NEAR(Run(), 1 + 1 + 1 + 1.5 + 1, 0.05);
    EXPECT_FALSE(view->members[0]->number_ichioshi_silver->ActiveSelf());
}

// The powers sit on both sides of each limit: 999 and 1000 for silver and gold, 1524 and 1525 for
// the crown.
TEST_F(Introduction, CountsEndSilverGoldAndCrownedByValue) {
    Seat({{0, 1525}, {0, 999}, {0, 1000}, {0, 1524}});
    view->Show(nullptr);
    h.Advance(2.5);
    // Relative seat i is seat (1 + i) % 4.
    struct Case {
        int rel;
        const char* shown;
        bool gold, crown;
    };
    // This brings the clock to 4 s. The count runs from about 2 s to 3 s and the panels leave at
    // about 5 s, so the final numbers are read while they are still in place.
    h.Advance(1.5);
    // With the local player at seat 1, the order is seat 1 (999), seat 2 (1000), seat 3 (1524) and
    // last seat 0 (1525).
    for (const Case& c : {Case{0, "999", false, false}, Case{1, "1000", true, false},
                          Case{2, "1524", true, false}, Case{3, "1525", true, true}}) {
        const IntroductionViewItem& m = *view->members[static_cast<size_t>(c.rel)];
        EXPECT_FALSE(m.isBusy) << c.rel;
        EXPECT_EQ(m.number_ichioshi_gold->ActiveSelf(), c.gold) << c.rel;
        EXPECT_EQ(m.number_ichioshi_silver->ActiveSelf(), !c.gold) << c.rel;
        EXPECT_EQ((c.gold ? m.number_ichioshi_gold : m.number_ichioshi_silver)->GetText(), c.shown) << c.rel;
        EXPECT_EQ(m.icon_crown->ActiveSelf(), c.crown) << c.rel;
    }
}

// Show is never called, so the layout must already stand after Init. Members 0, 1 and 2 are seats
// 1, 2 and 3: nothing, card with title, and card alone. The titled panel is the reference for the
// 30 units of drop.
TEST_F(Introduction, APlayerWithoutCardAndTitleHasTheIconInTheMiddleAndLower) {
    Seat({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 101101, 3}, {0, 0, 101101, 0}});
    const IntroductionViewItem& plain = *view->members[0];
    const IntroductionViewItem& titled = *view->members[1];
    const IntroductionViewItem& cardOnly = *view->members[2];
    EXPECT_EQ(plain.node_icon->Rect().anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(plain.node_icon->Rect().anchoredPosition.y,
                    titled.node_icon->Rect().anchoredPosition.y - IntroductionViewItem::kNoTitleDrop);
    EXPECT_LT(titled.node_icon->Rect().anchoredPosition.x, 0);
    EXPECT_FALSE(plain.node_card->ActiveSelf());
    EXPECT_TRUE(titled.node_syogo->ActiveSelf());
    EXPECT_FALSE(cardOnly.node_syogo->ActiveSelf());
    EXPECT_FLOAT_EQ(cardOnly.node_card->Rect().anchoredPosition.y,
                    titled.node_card->Rect().anchoredPosition.y - IntroductionViewItem::kNoTitleDrop);
}

// No step is taken after Show, so the callback has to run inside the call itself, and exactly
// once.
TEST(IntroductionViewAlone, UninitialisedItOnlyRunsTheCallback) {
    platform::testing::UiHarness h;
    auto* view = platform::Instantiate<IntroductionView>(IntroductionView::Standard(), h.AddCanvas());
    int done = 0;
    view->Show([&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace morvane::mahjong
