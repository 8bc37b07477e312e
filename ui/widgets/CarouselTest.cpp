/*
 * Drives two paged carousels, the banner area and the introduction, through simulated time. The
 * banner tests swap in a fake screen switcher that records opened banners and a fake picture
 * getter whose requests stay open until a test completes them, so the order of fetches is under
 * the test's control. The introduction tests use packaged pictures and a page template built by
 * hand. Advancing the clock by slightly less and then slightly more than five seconds pins down
 * when a page turns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/AdArea.h"
#include "ui/widgets/IntroductionBase.h"
#include "ui/widgets/OutgameScreens.h"
#include "ui/widgets/PictureTestWorld.h"

namespace morvane {
namespace {

// Banner taps as the screen switcher sees them.
class BannerScreens : public OutgameScreens {
public:
    int CurrentScreen() const override { return HOME; }
    void ShowHome() override {}
    void ShowGacha() override {}
    void ShowCollection() override {}
    void ShowShop() override {}
    void ShowExchange(int) override {}
    // The only call that is recorded; the tests compare the ids in the order of the taps.
    void OpenAdBunner(const AdItemData& banner) override { opened.push_back(banner.bannerId); }
    bool ShowHeartRecovery(int, std::function<void(bool)>) override { return false; }
    void ShowMessageInfo(platform::SceneObject&) override {}
    void ShowMessage() override {}
    std::vector<int> opened;
};

class CarouselTest : public testing::PictureTestWorld {
protected:
    void SetUp() override {
        OutgameScreens::SetCurrent(&screens);
        // Each fetch adds its address and its open request at the same index. The test keeps a
        // share of the request and answers it later by setting texture and done.
        AdAreaBase::SetPictureGet([this](const std::string& url) {
            auto request = std::make_shared<AdAreaBase::PictureRequest>();
            requested.push_back(url);
            pending.push_back(request);
            return request;
        });
    }
    // Both hooks are static and refer to members of this fixture, so they must be cleared before
    // it is destroyed.
    void TearDown() override {
        AdAreaBase::SetPictureGet(nullptr);
        OutgameScreens::SetCurrent(nullptr);
    }
    // Builds pages 1000 units wide, so page n rests at offset n * 1000. Banner ids start at 100,
    // and page 1 gets an empty address on purpose. The final step lets the first fetch start.
    AdArea* Banners(int count) {
        auto& user = *GameData::Instance()._userData;
        user.mstBannerList = std::make_shared<MstBannerList>();
        for (int i = 0; i < count; ++i) {
            MstBanner banner;
            banner.bannerId = 100 + i;
            banner.bannerUrl = i == 1 ? "" : "https://banners.example/" + std::to_string(i) + ".png";
            user.mstBannerList->push_back(banner);
        }
        auto* area = platform::Instantiate<AdArea>(AdArea::Standard({1000, 400}), canvas);
        area->Show(true);
        h.Step();
        return area;
    }

    BannerScreens screens;
    std::vector<std::string> requested;
    std::vector<std::shared_ptr<AdAreaBase::PictureRequest>> pending;
};

TEST_F(CarouselTest, PicturesAreFetchedOneAfterAnotherSkippingPagesWithoutAnAddress) {
    AdArea* area = Banners(3);
    ASSERT_EQ(requested.size(), 1u);
    pending[0]->texture = std::make_shared<platform::Texture>("b0", 2, 2);
    pending[0]->done = true;
    h.Step(2);
    // Finishing page 0 leads straight to page 2. The page that was passed over still has its place
    // and its dot, as the count of three below shows.
    ASSERT_EQ(requested.size(), 2u);  // page 1 has no address
    EXPECT_EQ(requested[1], "https://banners.example/2.png");
    // Done without a texture means failure: the page stays unset.
    pending[1]->done = true;  // a failed picture
    h.Step(2);
    EXPECT_TRUE(area->adItems[0]->isSet());
    EXPECT_FALSE(area->adItems[2]->isSet());
    EXPECT_EQ(area->dots.size(), 3u);
    // Shown again with the same pages: nothing is fetched again.
    area->Show(true);
    h.Step(2);
    EXPECT_EQ(requested.size(), 2u);
}

TEST_F(CarouselTest, AnIdleCarouselTurnsEveryFiveSecondsAndWrapsToTheFirstPage) {
    AdArea* area = Banners(3);
    h.Advance(4.9);
    EXPECT_EQ(area->currentPage, 0);
    h.Advance(0.2);
    EXPECT_EQ(area->currentPage, 1);
    h.Advance(1);  // settled
    EXPECT_EQ(area->move, AdAreaBase::AUTO);
    h.Advance(5);
    EXPECT_EQ(area->currentPage, 2);
    h.Advance(1);
    h.Advance(4.6);
    // Off the last page: the page and the dots switch at once, and the first page slides in from the
    // right (the target is the fourth position, wrapped when the snap ends).
    EXPECT_EQ(area->currentPage, 0);
    EXPECT_EQ(area->dots[0]->GetColor(), area->color_dot_on);
    EXPECT_FLOAT_EQ(area->offsetSnap, 3000);
    h.Advance(1.5);
    EXPECT_FLOAT_EQ(area->offset, 0);
    EXPECT_FLOAT_EQ(area->adItems[0]->Rect().anchoredPosition.x, 0);
}

TEST_F(CarouselTest, ASlowShortDragEasesBackAndAFlickTurnsThePage) {
    AdArea* area = Banners(3);
    TouchInput& touch = *area->touchInput;
    // A slow drag of a fifth of a page to the left.
    touch.onBeginDrag({0, 0});
    // Four moves of -50 give an offset of +200, because the offset grows as the finger goes left.
    for (int i = 0; i < 4; ++i) touch.onDragingDelta({-50, 0});
    EXPECT_FLOAT_EQ(area->offset, 200);
    // The second argument settles the outcome: -1 lets the page ease back although it was dragged
    // 200 units, while 12 below turns the page after a drag of only 30.
    touch.onEndDragDelta({0, 0}, {-1, 0});
    h.Advance(1);
    EXPECT_EQ(area->currentPage, 0);
    EXPECT_NEAR(area->offset, 0, 1);
    // A short flick to the right turns back to the last page.
    touch.onBeginDrag({0, 0});
    touch.onDragingDelta({30, 0});
    touch.onEndDragDelta({0, 0}, {12, 0});
    // The page changes as soon as the drag ends, before any frame has run; the offset follows
    // during the next second. Going back from page 0 wraps to page 2, which rests at 2000.
    EXPECT_EQ(area->currentPage, 2);
    h.Advance(1);
    EXPECT_NEAR(area->offset, 2000, 1);
}

TEST_F(CarouselTest, TapsActOnTheCurrentBannerOnlyWhileAtRest) {
    AdArea* area = Banners(3);
    area->touchInput->onTap({0, 0});
    EXPECT_EQ(screens.opened, std::vector<int>{100});
    // Just past the five-second turn, so the snap is still under way and the tap must be ignored.
    h.Advance(5.05);  // snapping to page 1
    area->touchInput->onTap({0, 0});
    EXPECT_EQ(screens.opened.size(), 1u);
}

TEST_F(CarouselTest, OneBannerNeverMovesButStillActs) {
    AdArea* area = Banners(1);
    area->touchInput->onBeginDrag({0, 0});
    area->touchInput->onDragingDelta({-300, 0});
    // Longer than the five-second wait, so an automatic turn would have happened by now.
    h.Advance(6);
    EXPECT_FLOAT_EQ(area->offset, 0);
    EXPECT_EQ(area->move, AdAreaBase::AUTO);
    area->touchInput->onTap({0, 0});
    EXPECT_EQ(screens.opened, std::vector<int>{100});
}

// Three packaged pages of an introduction.
class IntroductionTest : public testing::PictureTestWorld {
protected:
    // File numbers start at 1 and item indexes at 0, so the missing page2 belongs to item 1.
    void SetUp() override {
        for (int n : {1, 3}) Package("prologue/page" + std::to_string(n));  // page 2 is missing
        intro = Kit::Root<IntroductionBase>(*canvas, "Prologue");
        intro->AD_WIDTH = 1080;
        intro->folderPath = "prologue";
        intro->fileName = "page";
        intro->page_max = 3;
        intro->pageTemplate = platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
            auto* item = Kit::Root<IntroductionItemBase>(parent, "Page");
            item->img = Kit::Picture(*item, "img", nullptr, Kit::Fill());
            // Starts hidden, so a picture found active in a test proves that its load succeeded.
            item->img->SetActive(false);
            return item;
        });
        intro->btn_left = Kit::LabelledButton(*intro, "Left", "<", Kit::Centered(-400, 0, 100, 100));
        intro->btn_right = Kit::LabelledButton(*intro, "Right", ">", Kit::Centered(400, 0, 100, 100));
        intro->btn_start =
            Kit::LabelledButton(*intro, "Start", "はじめる", Kit::Centered(0, -700, Theme::kButtonSize));
        // Only the start button is wired up; the tests call OnLeft and OnRight directly.
        Kit::OnClick(*intro->btn_start, *intro, &IntroductionBase::OnClose);
        intro->Show(true, [this] { ++closed; });
        h.Step();
    }
    IntroductionBase* intro = nullptr;
    int closed = 0;
};

TEST_F(IntroductionTest, PagesAdvanceEveryFiveSecondsAfterSettlingAndStopOnTheLast) {
    EXPECT_TRUE(intro->introductionItems[0]->img->ActiveSelf());
    EXPECT_FALSE(intro->introductionItems[1]->img->ActiveSelf());  // its picture is missing
    h.Advance(4.9);
    EXPECT_EQ(intro->page, 0);
    h.Advance(0.2);
    EXPECT_EQ(intro->page, 1);
    // The start button stays locked until the last page has settled, here after the second turn
    // and one more second.
    EXPECT_FALSE(intro->btn_start->Interactable());
    h.Advance(1);  // settled on page 1; the next move is 5 s from here
    EXPECT_EQ(intro->move, IntroductionBase::AUTO);
    EXPECT_TRUE(intro->btn_left->Interactable());
    h.Advance(5.1);
    EXPECT_EQ(intro->page, 2);
    h.Advance(1);
    EXPECT_TRUE(intro->btn_start->Interactable());
    EXPECT_FALSE(intro->btn_right->Interactable());
    // Twice the waiting time: unlike the banners, the introduction does not wrap to its first
    // page.
    h.Advance(10);
    EXPECT_EQ(intro->page, 2);  // at rest on the last page
    ASSERT_TRUE(h.Tap(*intro->btn_start));
    EXPECT_EQ(closed, 1);
}

// After one manual turn, ten idle seconds must leave the page where it is, so from then on the
// reader has to turn each page, including the last, by hand.
TEST_F(IntroductionTest, AButtonTapEndsTheAutomaticAdvance) {
    h.Advance(1);
    intro->OnRight();
    h.Advance(1);
    EXPECT_EQ(intro->page, 1);
    EXPECT_FALSE(intro->btn_start->Interactable());
    h.Advance(10);
    EXPECT_EQ(intro->page, 1);
    intro->OnRight();
    h.Advance(1);
    EXPECT_TRUE(intro->btn_start->Interactable());
    intro->OnLeft();
    h.Advance(1);
    EXPECT_TRUE(intro->btn_start->Interactable());  // once usable it stays so
}

}  // namespace
}  // namespace morvane
