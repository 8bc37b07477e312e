/*
 * Checks the popup manager's layer stacks by opening probe popups that record the activation calls
 * they get, then comparing stacks, recorded calls and layer visibility. Stack changes show as soon
 * as a manager call returns, while a closed popup lives on until the frame ends, so the tests step
 * the harness before they expect a weak reference to be empty. The last two tests open the real OK
 * dialog, to check that it closes before its callback runs and that it blocks touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

// A popup kind that records what the manager tells it.
class Probe : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    // The base version still runs after the recording, so a probe is shown and hidden like an
    // ordinary popup.
    void OnActivate(bool b) override {
        activations.push_back(b);
        AbstractPopup::OnActivate(b);
    }
    std::vector<bool> activations;
};

platform::Template ProbeTemplate() {
    return platform::Template([](platform::SceneObject& parent) { return parent.AddChild<Probe>("Probe"); });
}

class MenuPopupTest : public testing::PopupTestWorld {
protected:
    Probe* Open(bool top) { return popups->AddChild<Probe>(ProbeTemplate(), top); }
    // An entry that is not a Probe becomes null instead of being skipped, so a stray entry still
    // makes the comparison with the expected stack fail.
    static std::vector<Probe*> Stack(const std::vector<platform::Ref<AbstractPopup>>& items) {
        std::vector<Probe*> out;
        for (const auto& entry : items) out.push_back(dynamic_cast<Probe*>(entry.Get()));
        return out;
    }
};

TEST_F(MenuPopupTest, OnlyTheNewestPopupOfALayerIsShownAndClosingReShowsTheOneBelow) {
    Probe* a = Open(false);
    Probe* b = Open(false);
    harness.Step();
    EXPECT_EQ(Stack(popups->baseLayerItems), (std::vector<Probe*>{a, b}));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveInHierarchy());
    EXPECT_TRUE(popups->baseLayer->ActiveSelf());
    EXPECT_FALSE(popups->topLayer->ActiveSelf());

    // The weak reference has to be taken before the close, because the raw pointer b dangles once
    // the frame has ended.
    platform::Ref<Probe> closed = b;
    popups->Close(b);
    // False came from opening b, true from closing it; a's own opening recorded nothing. The check
    // precedes the step, so the re-show must happen within Close itself.
    EXPECT_EQ(a->activations, (std::vector<bool>{false, true}));
    EXPECT_TRUE(a->ActiveInHierarchy());
    harness.Step();
    EXPECT_FALSE(closed);  // destroyed at the end of the frame

    popups->Close(a);
    harness.Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_FALSE(popups->baseLayer->ActiveSelf());  // a layer is shown only while it holds a popup
}

TEST_F(MenuPopupTest, ClosingAnOlderPopupKeepsTheNewestShown) {
    Probe* a = Open(false);
    Probe* b = Open(false);
    popups->Close(a);
    EXPECT_EQ(Stack(popups->baseLayerItems), (std::vector<Probe*>{b}));
    // Closing a activates the newest remaining popup even though b was already shown, hence one
    // true and no false.
    EXPECT_EQ(b->activations, (std::vector<bool>{true}));
    EXPECT_TRUE(b->ActiveInHierarchy());
}

TEST_F(MenuPopupTest, TheTopLayerLeavesTheBaseLayersNewestPopupVisibleBeneath) {
    Probe* base = Open(false);
    Probe* top = Open(true);
    harness.Step();
    EXPECT_TRUE(base->ActiveInHierarchy());
    EXPECT_TRUE(top->ActiveInHierarchy());
    EXPECT_TRUE(base->activations.empty());
    EXPECT_GT(popups->topLayer->SiblingIndex(), popups->baseLayer->SiblingIndex());  // drawn above
    EXPECT_EQ(Stack(popups->topLayerItems), (std::vector<Probe*>{top}));
}

TEST_F(MenuPopupTest, CloseAllDestroysBothLayersWithoutReShowingAnything) {
    Probe* a = Open(false);
    Probe* b = Open(false);
    Probe* c = Open(true);
    std::vector<platform::Ref<Probe>> all{a, b, c};
    popups->CloseAll();
    // Read before the step, while a still exists. The only false dates from b's opening; a true
    // here would mean that a was shown again while the layer was being emptied.
    EXPECT_EQ(a->activations, (std::vector<bool>{false}));
    EXPECT_TRUE(popups->baseLayerItems.empty());
    EXPECT_TRUE(popups->topLayerItems.empty());
    EXPECT_FALSE(popups->baseLayer->ActiveSelf());
    EXPECT_FALSE(popups->topLayer->ActiveSelf());
    harness.Step();
    for (const auto& popup : all) EXPECT_FALSE(popup);
}

TEST_F(MenuPopupTest, WhatCannotBeOpenedOrIsNotTrackedLeavesTheStacksAlone) {
    Probe* a = Open(false);
    // Missing template, and a template that builds another kind.
    EXPECT_EQ(popups->AddChild<Probe>(platform::Template(), false), nullptr);
    // The template builds a Probe, which is no DialogOK, so the result is null. The empty
    // activation list below shows that failed openings do not hide a.
    EXPECT_EQ(popups->AddChild<DialogOK>(ProbeTemplate(), false), nullptr);
    popups->ShowOption();  // a later screen's popup with no template yet
    EXPECT_EQ(Stack(popups->baseLayerItems), (std::vector<Probe*>{a}));
    EXPECT_TRUE(a->activations.empty());

    // A popup inside another popup is not tracked; closing it only destroys it.
    Probe* inner = popups->AddChild<Probe>(a, ProbeTemplate());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Parent(), a);
    platform::Ref<Probe> innerRef = inner;
    popups->Close(inner);
    EXPECT_EQ(Stack(popups->baseLayerItems), (std::vector<Probe*>{a}));

    // A second close of a closed popup has no further effect.
    platform::Ref<Probe> aRef = a;
    popups->Close(a);
    // The pointer is still valid here, since a is destroyed only when the frame ends.
    popups->Close(a);
    EXPECT_TRUE(popups->baseLayerItems.empty());
    harness.Step();
    EXPECT_FALSE(innerRef);
    EXPECT_FALSE(aRef);
}

TEST_F(MenuPopupTest, APopupDestroyedBehindTheManagersBackDropsOutOfItsStack) {
    Probe* a = Open(false);
    Probe* b = Open(false);
    platform::Destroy(b);
    harness.Step();
    Probe* c = Open(false);  // hides a, not the dead b
    // The first false came from b's opening and the second from c's. No true lies between them:
    // b's destruction bypassed Close, which is what shows the popup below again.
    EXPECT_EQ(a->activations, (std::vector<bool>{false, false}));
    popups->Close(c);
    EXPECT_EQ(a->activations, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Stack(popups->baseLayerItems), (std::vector<Probe*>{a}));
}

TEST_F(MenuPopupTest, ADialogClosesItselfFromItsButtonBeforeTheCallbackRuns) {
    std::vector<std::string> seen;
    // The callback notes the state of the stack at the moment it runs, so "closed" proves that the
    // dialog had already left the stack.
    popups->ShowDialogOK(
        "title", "本文", [&] { seen.push_back(popups->baseLayerItems.empty() ? "closed" : "still open"); },
        false);
    auto* dialog = dynamic_cast<DialogOK*>(Newest(false));
    ASSERT_NE(dialog, nullptr);
    harness.Step();
    EXPECT_NE(harness.FindText("本文"), nullptr);
    EXPECT_EQ(harness.FindText("title"), nullptr);  // the title is not displayed
    platform::Ref<DialogOK> ref = dialog;
    TapButton(*dialog, "Panel/OK");
    EXPECT_EQ(seen, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button"}));
}

TEST_F(MenuPopupTest, APopupBlocksTouchesToWhatLiesBeneath) {
    auto* below = canvas->AddChild<platform::Button>("Below");
    // As first sibling the button is drawn beneath the others, where a popup can cover it.
    below->SetAsFirstSibling();
    int clicks = 0;
    below->onClick.AddListener([&] { ++clicks; });
    harness.Step();
    // This tap shows that the button can be reached without a popup; otherwise the refused tap
    // below would prove nothing.
    EXPECT_TRUE(harness.Tap(*below));
    popups->ShowDialogOK("", "text", nullptr, false);
    harness.Step();
    EXPECT_FALSE(harness.Tap(*below));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace morvane
