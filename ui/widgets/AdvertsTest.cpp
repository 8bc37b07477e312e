/*
 * Tests the rewarded advert service, the desktop network's video and the advert button without
 * real networks. The fixture installs two scripted networks and an overlay, then starts
 * AdsManager. A service test picks the order of networks through adType, plays their callbacks by
 * hand and advances the harness clock past the waits. The collected results show both what was
 * reported and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "platform/net/Reachability.h"
#include "platform/services/ScriptedAdNetworks.h"
#include "platform/testing/UiHarness.h"
#include "ui/kit/Kit.h"
#include "ui/services/AdsManager.h"
#include "ui/services/DesktopAdNetwork.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/btn_adv.h"

namespace morvane {
namespace {

using Result = AdsManager::AdsResult;

// One scratch folder for the whole test program, created by the first SetUp and kept until exit,
// so the fixture's tests share it.
const testing::ScratchDataFolder& DataFolder() {
    static testing::ScratchDataFolder folder;
    return folder;
}

// The advert service over scripted networks, with the busy overlay on a canvas.
class AdvertsTest : public ::testing::Test {
public:
    void SetUp() override {
        DataFolder();
        platform::Reachability::Force(true);
        // The networks and the overlay come before AdsManager, so they are in place when it
        // starts.
        platform::AdNetworks::Install(&a, &b);
        overlay = platform::Instantiate<Indicator>(Indicator::Standard(), h.AddCanvas());
        ads = h.Scene().AddChild<AdsManager>("AdsManager");
        h.Step();
    }
    void TearDown() override {
        // a and b are fixture members, so they are uninstalled before the fixture destroys them.
        platform::AdNetworks::Install(nullptr, nullptr);
        platform::Reachability::Force(std::nullopt);
        platform::Destroy(ads);
        h.Step();
    }
    // The service takes the order of networks from the user data, so adType has to be set before
    // the call.
    void Request(int adType) {
        GameData::Instance()._userData->adType = adType;
        ads->ShowRewardedAd(5, [this](Result r) { results.push_back(r); });
    }

    platform::testing::UiHarness h;
    platform::ScriptedAdNetA a;
    platform::ScriptedAdNetB b;
    Indicator* overlay = nullptr;
    AdsManager* ads = nullptr;
    std::vector<Result> results;
};

TEST_F(AdvertsTest, StartsBothNetworksAndLoadsAnAdNetAAdAhead) {
    EXPECT_TRUE(a.initialized);
    EXPECT_TRUE(a.pausesApp);
    EXPECT_EQ(ads->stateAdNetA, AdsManager::state_adneta_loading);
    EXPECT_TRUE(b.initialized);
    EXPECT_FALSE(b.testMode);
    EXPECT_EQ(b.metaData, std::vector<std::string>{"privacy.mode=none"});
    EXPECT_EQ(b.loadedPlacement, "rewardedVideo");
}

TEST_F(AdvertsTest, EachOrderAndNetworkOutcomeReportsExactlyOnce) {
    struct Case {
        const char* what;
        int adType;
        void (*script)(AdvertsTest&);
        double waitAfter;
        Result expected;
    };
    // Order 1 shows AdNetA, while orders 2 and 4 show AdNetB when it has an ad. The AdNetB scripts
    // take a step before the network answers.
    const Case cases[] = {
        {"AdNetA paid and closed", 1,
         [](AdvertsTest& t) {
             t.a.ad->Paid();
             t.a.ad->Close();
         },
         0.1, Result::Finished},
        {"AdNetA closed early still counts", 1, [](AdvertsTest& t) { t.a.ad->Close(); }, 0.1,
         Result::Finished},
        {"AdNetA failed while shown", 1, [](AdvertsTest& t) { t.a.ad->Fail(); }, 0.1, Result::Failed},
        {"AdNetB skipped", 2,
         [](AdvertsTest& t) {
             t.h.Step();
             t.b.Complete(platform::AdNetBListener::SKIPPED);
         },
         0.1, Result::Skipped},
        {"AdNetB completed", 4,
         [](AdvertsTest& t) {
             t.h.Step();
             t.b.Complete(platform::AdNetBListener::COMPLETED);
         },
         0.1, Result::Finished},
        {"AdNetB failed to show", 2,
         [](AdvertsTest& t) {
             t.h.Step();
             t.b.ShowFailure();
         },
         0.1, Result::Failed},
    };
    // The cases run on one service, so each later one also proves that the case before it left the
    // service ready for a new request.
    for (const Case& c : cases) {
        results.clear();
        a.FillLoad();
        b.FinishLoad();
        Request(c.adType);
        c.script(*this);
        h.Advance(c.waitAfter);
        // Comparing the whole vector catches a missing report and a repeated one alike.
        EXPECT_EQ(results, std::vector<Result>{c.expected}) << c.what;
        EXPECT_FALSE(ads->isShowing) << c.what;
        EXPECT_FALSE(overlay->show) << c.what;
    }
}

TEST_F(AdvertsTest, WithoutAnAdNetAAdOrderThreeWaitsForAdNetBAndFailsAfterTheTimeOut) {
    a.NoFill();  // nothing loaded ahead
    Request(3);
    EXPECT_TRUE(ads->forcePlayAdVideo);
    // The two advances bracket the time out: no report at 4.9 seconds, a failure by 5.1.
    h.Advance(4.9);
    EXPECT_TRUE(results.empty());
    h.Advance(0.2);
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
}

// Order 4 waits for AdNetB first, which finishes no load here; AdNetA has no ad either, so the
// fallback ends in a failure.
TEST_F(AdvertsTest, OrderFourTriesAdNetAAfterTheTimeOutAndFailsWithoutAnAd) {
    a.NoFill();
    Request(4);
    h.Advance(4.9);
    EXPECT_TRUE(results.empty());
    h.Advance(0.2);
    EXPECT_EQ(results, std::vector<Result>{Result::Failed});
}

TEST_F(AdvertsTest, ASecondRequestWhileOneRunsIsIgnoredAndACancelledOneNeverReports) {
    a.FillLoad();
    Request(1);
    int second = 0;
    ads->ShowRewardedAd(5, [&](Result) { ++second; });
    overlay->OnCancel();  // the player gives up while the video plays
    EXPECT_TRUE(ads->isCancel);
    EXPECT_EQ(a.loads, 2);  // a new ad is asked for at once
    a.ad->Close();
    // Six seconds outlast the time out, so a late report from the closed video or from the timer
    // would show up here.
    h.Advance(6);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(second, 0);
    // The next request works normally.
    a.FillLoad();
    Request(1);
    a.ad->Paid();
    a.ad->Close();
    h.Step();
    EXPECT_EQ(results, std::vector<Result>{Result::Finished});
}

// With adType 0 not even the time out ends the request: ten seconds pass without a report.
TEST_F(AdvertsTest, NoOrderKeepsTheOverlayUpUntilThePlayerCancels) {
    Request(0);
    h.Advance(10);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(overlay->show);
    overlay->OnCancel();
    EXPECT_FALSE(ads->isShowing);
}

TEST_F(AdvertsTest, TheDesktopNetworkPlaysASkippableCountdownVideo) {
    DesktopAdNetwork desktop(h.GetRuntime());
    platform::AdNetworks::Install(&desktop, &desktop);
    std::vector<bool> ends;
    desktop.PlayVideo([&](bool watched) { ends.push_back(watched); });
    h.Step();
    ASSERT_NE(h.FindText("広告"), nullptr);
    EXPECT_NE(h.FindText("5"), nullptr);
    h.Advance(2);
    // Two of the five seconds have passed, so the countdown reads 3.
    EXPECT_NE(h.FindText("3"), nullptr);
    auto* skip = h.Find<platform::Button>("AdVideo/Video/Skip");
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(h.Tap(*skip));
    h.Step();
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(h.FindText("広告"), nullptr);
    desktop.PlayVideo([&](bool watched) { ends.push_back(watched); });
    h.Advance(DesktopAdNetwork::kVideoSeconds + 0.1);
    // The extra parentheses keep the macro from splitting the vector at its comma.
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
}

TEST(btn_adv, ShowsItsPartsByModeAndTheWaitAsMinutesAndSeconds) {
    platform::testing::UiHarness h;
    auto* button = Kit::Root<btn_adv>(*h.AddCanvas(), "btn_adv");
    button->frame_active = button->AddChild("Active");
    button->frame_wait = button->AddChild("Wait");
    button->fukidashi = button->AddChild("Balloon");
    button->obj_efx = button->AddChild("Glow");
    button->text_time = Kit::Label(*button, "Time", "", Kit::Fill());
    button->SetMode(btn_adv::WAIT);
    // A negative wait shows as zero, and minutes are not carried into hours: 3600 seconds give
    // 60:00, and 309 give 5 minutes and 9 seconds.
    button->SetWaitTime(-5);
    EXPECT_EQ(button->text_time->GetText(), "00:00");
    button->SetWaitTime(3600);
    EXPECT_EQ(button->text_time->GetText(), "60:00");
    button->SetWaitTime(309);
    EXPECT_EQ(button->text_time->GetText(), "05:09");
    EXPECT_TRUE(button->fukidashi->ActiveSelf());
    EXPECT_FALSE(button->frame_active->ActiveSelf());
    button->SetMode(btn_adv::ENABLE);
    EXPECT_TRUE(button->obj_efx->ActiveSelf());
    EXPECT_FALSE(button->frame_wait->ActiveSelf());
    button->SetMode(btn_adv::DISABLE);
    EXPECT_TRUE(button->frame_wait->ActiveSelf());
    EXPECT_FALSE(button->fukidashi->ActiveSelf());
}

}  // namespace
}  // namespace morvane
