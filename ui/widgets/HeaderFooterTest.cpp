/*
 * Drives the header and footer bars against a fake screen switcher and a fresh user record. Each
 * test changes the record or the current screen, calls the bar or taps it, and then reads either
 * the widgets or the list of requests the fake has collected. The record lives in the GameData
 * singleton and the fake is installed as the current OutgameScreens, so both must be in place
 * before the bars are created and stepped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "platform/testing/UiHarness.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/Common_header.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {
namespace {

// The folder is created on the first call and kept until the process ends, so all tests of this
// program share one.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// The screen switcher as the bars see it, recording what they ask of it.
class FakeScreens : public OutgameScreens {
public:
    int CurrentScreen() const override { return screen; }
    void ShowHome() override { calls.push_back("home"); }
    void ShowGacha() override { calls.push_back("gacha"); }
    void ShowCollection() override { calls.push_back("collection"); }
    void ShowShop() override { calls.push_back("shop"); }
    void ShowExchange(int type) override { calls.push_back("exchange " + std::to_string(type)); }
    void OpenAdBunner(const AdItemData&) override {}
    // Keeps the callback instead of answering, so a test decides when the player answers and with
    // what. Calling `answer` before a request has stored one would throw.
    bool ShowHeartRecovery(int page, std::function<void(bool)> onAnswer) override {
        calls.push_back("heart page " + std::to_string(page));
        answer = std::move(onAnswer);
        return true;
    }
    void ShowMessageInfo(platform::SceneObject&) override { calls.push_back("message"); }
    void ShowMessage() override { calls.push_back("board"); }

    int screen = HOME;
    std::vector<std::string> calls;
    std::function<void(bool)> answer;
};

class HeaderFooterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: data folder, user record and screens are ready before the bars are
        // instantiated, and the step lets them run a first frame.
        DataFolder();
        GameData::Instance()._userData = std::make_unique<userData>();
        // A borrowed pointer: GameData owns the record, and the next SetUp replaces it.
        user = GameData::Instance()._userData.get();
        OutgameScreens::SetCurrent(&screens);
        auto* canvas = h.AddCanvas();
        header = platform::Instantiate<Common_header>(Common_header::Standard(), canvas);
        footer = platform::Instantiate<Common_footer>(Common_footer::Standard(), canvas);
        h.Step();
    }
    // `screens` is declared after `h` and so destroyed before it; without this reset the global
    // pointer would outlive the fake.
    void TearDown() override { OutgameScreens::SetCurrent(nullptr); }
    int HeartsShown() const {
        int n = 0;
        for (auto* heart : header->imgHeart) n += heart->ActiveSelf() ? 1 : 0;
        return n;
    }

    platform::testing::UiHarness h;
    FakeScreens screens;
    userData* user = nullptr;
    Common_header* header = nullptr;
    Common_footer* footer = nullptr;
};

TEST_F(HeaderFooterTest, ShowsFiveHeartIconsAndTheCountAboveFive) {
    user->heart = 7;
    user->playerRank = 12;
    user->coin = 1250;
    header->SetData(*user);
    EXPECT_EQ(HeartsShown(), 5);
    EXPECT_EQ(header->txtHeart->GetText(), "+ 2");
    EXPECT_EQ(header->txtRank->GetText(), "12");
    EXPECT_EQ(header->txtCoin->GetText(), "1250");
    user->heart = 5;
    header->SetData(*user);
    EXPECT_EQ(header->txtHeart->GetText(), "+ 0");
    user->heart = 2;
    header->SetData(*user);
    EXPECT_EQ(HeartsShown(), 2);
}

// The hearts are five minus the half hours still to run, rounded up: 5400 s is exactly three,
// leaving 2, and 5399 s still counts as three. One second left gives 4. 20000 s would be twelve
// half hours, and the result stops at 0.
TEST_F(HeaderFooterTest, TheCountdownGivesOneHeartBackEveryHalfHour) {
    struct Case {
        int remaining;
        int hearts;
        const char* time;
        const char* sec;
    };
    const Case cases[] = {
        {5400, 2, "1:30:", "00"}, {5399, 2, "1:29:", "59"},  {1, 4, "0:00:", "01"},
        {9000, 0, "2:30:", "00"}, {20000, 0, "5:33:", "20"},  // more than five hearts' worth: none, not fewer
    };
    for (const Case& c : cases) {
        user->remainSecRSS2 = c.remaining;
        // The first argument minus the second is the time elapsed since the countdown was
        // received; 0.7 s is dropped, so the full remaining time is expected on the display.
        header->UpdateSubscription(100.7, 100);  // less than a whole second: nothing counted
        EXPECT_EQ(user->heart, c.hearts) << c.remaining;
        EXPECT_EQ(HeartsShown(), c.hearts) << c.remaining;
        EXPECT_EQ(header->subscription.txtTime->GetText(), c.time) << c.remaining;
        EXPECT_EQ(header->subscription.txtTimeSec->GetText(), c.sec) << c.remaining;
        EXPECT_TRUE(header->subscription.goSubscription->ActiveSelf());
    }
}

// At 30 of 60 seconds one half hour is still open, so 4 hearts remain. Passing 60 fills them to 5
// and hides the panel. The later call must not fill them again, or hearts spent in the meantime
// would come back.
TEST_F(HeaderFooterTest, TheHeartsFillOnceWhenTheCountdownEndsAndLaterRepliesShowAsTheyAre) {
    user->remainSecRSS2 = 60;
    user->isAutoHeratRecover = true;
    user->heart = 4;
    header->UpdateSubscription(30, 0);
    EXPECT_EQ(user->heart, 4);
    header->UpdateSubscription(61, 0);
    EXPECT_EQ(user->heart, 5);
    EXPECT_FALSE(header->subscription.goSubscription->ActiveSelf());
    user->heart = 3;  // a reply spent two
    header->UpdateSubscription(62, 0);
    EXPECT_EQ(user->heart, 3);
}

// Full hearts open page 0, missing hearts without items page 2, and missing hearts with items page
// 1. Only after page 2 is answered with true does the shop follow.
TEST_F(HeaderFooterTest, TheHeartButtonOpensThePageThatFitsAndTheShopWhenThereIsNothingToUse) {
    user->heart = 5;
    header->OnClickHeartShop();
    user->heart = 2;
    user->heartItemCnt = 0;
    header->OnClickHeartShop();
    screens.answer(true);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"heart page 0", "heart page 2", "shop"}));
    user->heartItemCnt = 3;
    header->OnClickHeartShop();
    EXPECT_EQ(screens.calls.back(), "heart page 1");
}

// The shop is already open, so a coin button leading there has no use. The heart button stays
// usable while there are recovery items, and both conditions are read again at each Show.
TEST_F(HeaderFooterTest, OnTheShopTheCoinButtonIsOffAndTheHeartButtonNeedsItems) {
    screens.screen = OutgameScreens::SHOP;
    user->heartItemCnt = 0;
    header->Show(true, false);
    EXPECT_FALSE(header->btnCoin->Interactable());
    EXPECT_FALSE(header->btnHeart->Interactable());
    user->heartItemCnt = 1;
    header->Show(true, false);
    EXPECT_TRUE(header->btnHeart->Interactable());
    screens.screen = OutgameScreens::HOME;
    user->userType = userData::idolAccount;
    header->Show(true, true);
    EXPECT_TRUE(header->btnCoin->Interactable());
    EXPECT_TRUE(header->btnTweet->ActiveSelf());
}

TEST_F(HeaderFooterTest, TheIdolMessageIsShownOncePerMessage) {
    user->idolMessage = std::make_shared<userData::oshiIdolMessage>();
    user->idolMessage->messageId = 8;
    // Three frames with the same messageId must give a single request; repeating it each frame
    // would reopen the message continually.
    h.Step(3);  // the home screen refreshes it every frame
    EXPECT_EQ(screens.calls, std::vector<std::string>{"message"});
    EXPECT_TRUE(header->messageInfo->ActiveSelf());
    header->Show(true, true);  // a screen change shows it anew
    h.Step();
    EXPECT_EQ(screens.calls.size(), 2u);
}

TEST_F(HeaderFooterTest, FooterTabsSwitchScreensUnlessASwitchIsUnderWay) {
    ASSERT_TRUE(h.Tap(*footer->Find("Gacha")));
    ASSERT_TRUE(h.Tap(*footer->Find("Exchange")));
    // From here on a switch counts as under way, so the tap on Home must leave no entry in the
    // recorded calls.
    footer->UpdateClick(true);
    h.Tap(*footer->Find("Home"));
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"gacha", "exchange 0"}));
    footer->Show(true, 2, false);
    EXPECT_EQ(footer->imgs[2]->GetSprite(), footer->imgSprite[2].active);
    EXPECT_EQ(footer->imgs[0]->GetSprite(), footer->imgSprite[0].other_normal);
    EXPECT_TRUE(footer->goGradation->ActiveSelf());
    footer->Show(true, 0, true);
    EXPECT_FALSE(footer->goGradation->ActiveSelf());
}

}  // namespace
}  // namespace morvane
