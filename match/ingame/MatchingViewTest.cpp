/*
 * Opens the wait view over a bet dialog and checks its text, cancelling, layering, button position
 * and spinner. The tests start from Open, which shows the view and steps one frame, so OnFrame has
 * had its turn before anything is checked.
 */
#include "match/ingame/MatchingView.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/popup/MenuPopup.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

class MatchingViewTest : public testing::PopupTestWorld {
protected:
    // The view over the bet popup that matching starts from.
    MatchingView* Open(int gameType, bool gbt) {
        GameData::Instance().enableGBT = gbt;
        // The dialog is added only to an empty layer, so a test that calls Open several times
        // keeps a single one underneath.
        if (popups->baseLayerItems.empty()) popups->ShowDialogOK("", "bet", nullptr, false);
        auto* view = popups->ShowMatching();
        view->Show(gameType, [this] { ++cancels; });
        harness.Step();
        return view;
    }
    int cancels = 0;
};

TEST_F(MatchingViewTest, ShowsTheCountAndCancelsOnce) {
    MatchingView* view = Open(1, false);
    const std::string count = "<color=#" + view->color_bunsi + ">",
                      maximum = "<color=#" + view->color_bunbo + ">";
    EXPECT_EQ(view->text_entry_num->GetText(), count + "0</color>" + maximum + " / 4</color>");
    view->SetEntry(3, 4);
    EXPECT_EQ(view->text_entry_num->GetText(), count + "3</color>" + maximum + " / 4</color>");
    // A maximum of 0 means there is no count to show, so the label goes blank.
    view->SetEntry(2, 0);
    EXPECT_EQ(view->text_entry_num->GetText(), "");

    TapButton(*view, "Panel/Body/btn_cancel");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"cancel"});
    // Calls the handler directly to show that isFinish, set by the first tap, stops a second
    // cancel.
    view->OnBtnCancel();
    EXPECT_EQ(cancels, 1);
}

TEST_F(MatchingViewTest, StandsOverThePopupItWasStartedFromWhichStaysAfterItCloses) {
    MatchingView* view = Open(1, false);
    // The view is a child of the base layer but is not listed in its items, so only the bet dialog
    // counts here.
    ASSERT_EQ(popups->baseLayerItems.size(), 1u);
    AbstractPopup* bet = popups->baseLayerItems.back().Get();
    EXPECT_EQ(view->Parent(), popups->BaseLayerTransform());
    EXPECT_TRUE(view->ActiveInHierarchy());
    EXPECT_TRUE(bet->ActiveInHierarchy());
    view->Close();
    harness.Step();
    ASSERT_EQ(popups->baseLayerItems.size(), 1u);
    EXPECT_EQ(popups->baseLayerItems.back().Get(), bet);
    EXPECT_TRUE(bet->ActiveInHierarchy());
    EXPECT_EQ(popups->BaseLayerTransform()->ChildCount(), 1u);
}

TEST_F(MatchingViewTest, CompleteMatchingHidesTheCancelButton) {
    MatchingView* view = Open(2, false);
    view->MachingComplete();
    harness.Step();
    EXPECT_FALSE(view->btn_cancel->ActiveSelf());
    // The button is hidden by now, so the handler is called directly; it returns early because
    // enableCancel is false.
    view->OnBtnCancel();
    EXPECT_EQ(cancels, 0);
}

TEST_F(MatchingViewTest, CancelButtonStandsWhereTheGameAndGoldenBetTimeSay) {
    struct Case {
        int gameType;
        bool gbt;
        size_t slot;
    };
    // In the standard view slots 0 and 2 stand at y -200, slots 1 and 3 at -170.
    for (const Case c : {Case{1, false, 0}, Case{1, true, 1}, Case{2, false, 2}, Case{2, true, 3}}) {
        MatchingView* view = Open(c.gameType, c.gbt);
        EXPECT_EQ(view->btn_cancel->LocalTransform().position.y, view->vecCancel[c.slot].y) << c.slot;
        view->Close();
        // Gives the closed view a frame to go away before the next one opens.
        harness.Step();
    }
    // Game type 3 has no slot, so the button falls back to the origin even with golden bet time
    // on.
    MatchingView* other = Open(3, true);
    EXPECT_EQ(other->btn_cancel->LocalTransform().position.y, 0);
}

TEST_F(MatchingViewTest, SpinnerTurnsClockwiseByFrameTime) {
    MatchingView* view = Open(1, false);
    harness.Advance(1.0);
    // One second at 40 degrees per second gives about -40; the limit of -39 leaves a little room
    // for rounding.
    EXPECT_LT(view->image_indicator->LocalTransform().rotation.z, -39.0f);
}

}  // namespace
}  // namespace morvane
