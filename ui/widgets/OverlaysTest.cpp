/*
 * Drives the busy overlay and the scene transition with simulated frames of 1/60 s and taps, and
 * checks when each of them blocks the screen. The fixture keeps one button beneath everything else
 * on the canvas; whether a tap still reaches it tells if a cover is in force. Animated changes
 * show in the next frame, so a frame is stepped before they are read, while Open(true) and
 * Close(true) act at once. Waiting times lie a little to either side of a due time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Main.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/popup/PopupTestWorld.h"
#include "ui/widgets/Indicator.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

class OverlaysTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        below = canvas->AddChild<platform::Button>("Below");
        // The first sibling is lowest in drawing and hit order, so a cover added later to the
        // canvas gets the touch before this button.
        below->SetAsFirstSibling();
        overlay = platform::Instantiate<Indicator>(Indicator::Standard(), canvas);
        ASSERT_NE(overlay, nullptr);
        harness.Step();  // its first frame hides it
    }
    // Frames of 1/60 s.
    void Frames(int n) { harness.Step(n); }
    bool Reachable() { return harness.Tap(*below); }

    platform::Button* below = nullptr;
    Indicator* overlay = nullptr;
};

TEST_F(OverlaysTest, TheBusyOverlayBlocksAtOnceAndFadesInOnlyAfterItsDelay) {
    EXPECT_FALSE(overlay->mask->ActiveSelf());
    EXPECT_TRUE(Reachable());
    overlay->Show(0.5f);
    Frames(1);
    EXPECT_FALSE(Reachable());  // the transparent mask takes the touch from the first frame
    // With the frame before it this is about 0.42 s, still short of the 0.5 s delay; the 0.15 s
    // below brings it to about 0.57 s, when the spinner has begun to fade in but is not yet
    // opaque.
    harness.Advance(0.4);
    EXPECT_TRUE(overlay->mask->ActiveSelf());
    EXPECT_EQ(overlay->mask->GetColor(), platform::Color::Clear());
    EXPECT_FALSE(overlay->indicator->ActiveSelf());
    harness.Advance(0.15);
    EXPECT_TRUE(overlay->indicator->ActiveSelf());
    EXPECT_GT(overlay->indicator->GetColor().a, 0.0f);
    EXPECT_LT(overlay->indicator->GetColor().a, 1.0f);
    harness.Advance(2);
    EXPECT_NEAR(overlay->indicator->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(overlay->mask->GetColor().a, overlay->color_mask.a, 1e-3f);

    overlay->Hide();  // at once: the next frame step hides both
    Frames(1);
    EXPECT_FALSE(overlay->mask->ActiveSelf());
    EXPECT_FALSE(overlay->indicator->ActiveSelf());
    EXPECT_TRUE(Reachable());
}

TEST_F(OverlaysTest, EachFrameMovesTheSpinnerByTenTimesTheFrameTimeOfTheRest) {
    overlay->Show(0);
    Frames(1);
    const float t = 10.0f / 60.0f;
    EXPECT_NEAR(overlay->indicator->GetColor().a, t, 1e-4f);
    Frames(1);
    EXPECT_NEAR(overlay->indicator->GetColor().a, t + (1 - t) * t, 1e-4f);
    // A second Show starts again from transparent with a new delay.
    overlay->Show(0.3f);
    Frames(1);
    EXPECT_EQ(overlay->indicator->GetColor(), platform::Color::Clear());
    // One frame has run since, so about 0.3 - 1/60 = 0.283 s of the new delay is left.
    EXPECT_GT(overlay->delay, 0.25f);
}

TEST_F(OverlaysTest, AShowHiddenInTheSameFrameShowsNothing) {
    overlay->Show(0);
    overlay->Hide();
    Frames(1);
    EXPECT_FALSE(overlay->mask->ActiveSelf());
    EXPECT_FALSE(overlay->indicator->ActiveSelf());
}

TEST_F(OverlaysTest, TheCancelButtonAppearsFiveSecondsAfterTheSpinnerIsDue) {
    int cancelled = 0;
    overlay->ShowWithCancel(5, [&] { ++cancelled; });
    // The button is due at 5 + 5 = 10 s: 9.9 s is just short of it and the next 0.2 s goes past
    // it.
    harness.Advance(9.9);
    EXPECT_TRUE(overlay->indicator->ActiveSelf());
    EXPECT_FALSE(overlay->btnCancel->ActiveSelf());
    harness.Advance(0.2);
    ASSERT_TRUE(overlay->btnCancel->ActiveSelf());
    Sounds();
    ASSERT_TRUE(harness.Tap(*overlay->btnCancel));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(overlay->show);
    EXPECT_FALSE(overlay->btnCancel->ActiveSelf());

    // Hidden before the button is due: it never appears.
    overlay->ShowWithCancel(0, nullptr);
    harness.Advance(4);
    overlay->Hide();
    harness.Advance(3);
    EXPECT_FALSE(overlay->btnCancel->ActiveSelf());
    // Made unusable: the pending appearance is cancelled too.
    overlay->ShowWithCancel(0, nullptr);
    overlay->CancelButtonInteractable(false);
    harness.Advance(6);
    EXPECT_FALSE(overlay->btnCancel->ActiveSelf());
}

TEST_F(OverlaysTest, CloseAndLoadCoversTheScreenAndLoadsOnceFullyClosed) {
    EXPECT_TRUE(changer->InputEnabled());
    EXPECT_FALSE(changer->ActiveSelf());
    Main::LoadMenu();
    EXPECT_TRUE(changer->isBusy());
    Frames(1);
    // Closing starts with value still at 1, so input is refused only once a first frame has
    // lowered it.
    EXPECT_FALSE(changer->InputEnabled());
    EXPECT_FALSE(Reachable());
    EXPECT_TRUE(changer->mask->ActiveSelf());
    EXPECT_EQ(changer->mask->LocalTransform().rotation.x, 180.0f);
    // At one unit of value per second, about 0.87 s leaves value near 0.13; the 0.2 s after it
    // reaches zero, and the load happens there.
    harness.Advance(0.85);
    EXPECT_EQ(menuLoads, 0);
    EXPECT_GT(changer->value, 0.0f);
    harness.Advance(0.2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(OverlaysTest, NothingOpenedAboveTheTransitionCanBeTappedWhileItRuns) {
    changer->Close(false);
    Frames(1);
    // A popup and a view opened while the screen closes, both after the transition in the tree.
    popups->ShowDialogOK("", "本文", nullptr, false);
    auto* view = canvas->AddChild<platform::Button>("LaterView");
    int taps = 0;
    view->onClick.AddListener([&] { ++taps; });
    // In this frame Step finds the transition no longer last and moves it to the end of its
    // siblings, above both newcomers.
    Frames(1);
    EXPECT_FALSE(harness.Tap(*view));
    auto* ok = dynamic_cast<platform::Button*>(Newest(false)->Find("Panel/OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(harness.Tap(*ok));
    EXPECT_EQ(taps, 0);
    changer->Open(false);
    // Opening needs at most one second from any value, after which the transition deactivates
    // itself and the view gets its taps.
    harness.Advance(1.1);
    EXPECT_TRUE(harness.Tap(*view));
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlaysTest, ANewSceneStartsCoveredUntilItsCodeOpensIt) {
    platform::Destroy(changer);
    auto* fresh = platform::Instantiate<SceneChanger>(SceneChanger::Standard(), canvas);
    harness.Step(3);
    // OnCreate of the new transition replaces the shared reference, which had pointed to the
    // destroyed one.
    EXPECT_EQ(SceneChanger::Instance(), fresh);
    EXPECT_FALSE(fresh->InputEnabled());
    EXPECT_FALSE(Reachable());
    fresh->Open(true);
    EXPECT_TRUE(fresh->InputEnabled());
    EXPECT_FALSE(fresh->bg->ActiveSelf());
    EXPECT_TRUE(Reachable());

    // A wipe: closed at once, then opened with the animation over one second.
    fresh->Close(true);
    EXPECT_FALSE(fresh->InputEnabled());
    EXPECT_EQ(fresh->mode, SceneChanger::STAY_CLOSE);
    fresh->Open(false);
    harness.Advance(0.5);
    EXPECT_TRUE(fresh->isBusy());
    // About half open: a value near 0.5 times the default zoomScale of 200 gives a scale near 100.
    EXPECT_NEAR(fresh->mask->LocalTransform().scale.x, fresh->value * fresh->zoomScale, 1e-3f);
    harness.Advance(0.55);
    EXPECT_EQ(fresh->mode, SceneChanger::STAY_OPEN);
    EXPECT_FALSE(fresh->isBusy());
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_EQ(menuLoads, 0);
}

}  // namespace
}  // namespace morvane
