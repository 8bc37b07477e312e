/*
 * Plays presses, holds, drags and releases into a simulated UI and checks what the touch widgets
 * report. Most tests build a widget on the fixture's canvas, hook listeners that record into local
 * variables, and step a frame before the first input. They then compare the recorded events with
 * the expected ones, so the order of setup, step and input matters. Holds are given in seconds but
 * played as frames of 1/60 s, so times are exact only to about a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TapEffect.h"
#include "ui/widgets/TouchInput.h"
#include "ui/widgets/UIButtonCustom.h"
#include "ui/widgets/UIEventLongTap.h"
#include "ui/widgets/UIEventLongTapeRepeat.h"
#include "ui/widgets/UITab.h"
#include "ui/widgets/UITabGroup.h"

namespace morvane {
namespace {

using platform::Vec2;

class TouchTest : public ::testing::Test {
protected:
    TouchTest() { canvas = h.AddCanvas(); }
    // Frames of 1/60 s until `seconds` have passed since the press (which took one frame).
    void HoldFor(double seconds) { h.Advance(seconds - 1.0 / 60); }
    platform::testing::UiHarness h;
    platform::Canvas* canvas;
    const Vec2 at{540, 960};
    std::vector<std::string> events;
};

// One gesture and the callbacks it must raise, written as words that each end in a space, in the
// order in which they arrive.
struct TouchCase {
    const char* what;
    double hold;
    bool drag;
    const char* events;
};

TEST_F(TouchTest, TheTouchSurfaceTellsTapsLongTapsAndDragsApart) {
    const TouchCase cases[] = {
        {"short press", 0.2, false, "start tap "},
        {"long press", 0.5, false, "start long long-end "},
        {"drag", 0.1, true, "start begin drag drag drag drag end "},
        // A long tap that turns into a drag ends the long tap and raises no tap.
        {"long press then drag", 0.5, true, "start long long-end begin drag drag drag drag end "},
    };
    for (const TouchCase& c : cases) {
        auto* touch = Kit::Root<TouchInput>(*canvas, "Touch");
        touch->enableLongTap = true;
        std::string seen;
        // The returned handler copies the pointer e, since note's parameter is gone when it runs,
        // but shares seen, so the handlers append to one string in arrival order.
        auto note = [&seen](const char* e) { return [&seen, e](Vec2) { seen += std::string(e) + " "; }; };
        touch->onTapStart = note("start");
        touch->onTap = note("tap");
        touch->onLongtapStart = note("long");
        touch->onLongtapEnd = note("long-end");
        touch->onBeginDrag = note("begin");
        touch->onDraging = [&seen](Vec2) { seen += "drag "; };
        touch->onEndDrag = note("end");
        h.Step();
        h.Press(at);
        HoldFor(c.hold);
        Vec2 to = at;
        if (c.drag) {
            to = {at.x + 100, at.y};
            // Four steps of movement give the four "drag" words expected between "begin" and
            // "end".
            h.Drag(to, 4);
        }
        h.Release(to);
        EXPECT_EQ(seen, c.events) << c.what;
        // The handlers refer to seen, which ends with this pass of the loop, so the surface must
        // go with it.
        platform::Destroy(touch);
        h.Step();
    }
}

TEST_F(TouchTest, TheTouchSurfaceFollowsOnePointerAndCancelDragSilencesTheRest) {
    auto* touch = Kit::Root<TouchInput>(*canvas, "Touch");
    touch->useUIposition = true;
    std::vector<Vec2> drags, taps;
    touch->onDragingDelta = [&](Vec2 d) { drags.push_back(d); };
    touch->onTap = [&](Vec2 p) { taps.push_back(p); };
    h.Step();
    h.Press(at);
    // The second finger is handed straight to the surface with id 1; pointerId staying 0 shows
    // that the first finger still owns the touch.
    platform::PointerEvent second;
    second.pointerId = 1;
    touch->OnPointerDown(second);  // a second finger is ignored
    EXPECT_EQ(touch->pointerId, 0);
    h.Release(at);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_FLOAT_EQ(taps[0].x, 0);  // in the surface's own space: its centre
    h.Press(at);
    h.Drag({at.x, at.y + 40}, 2);
    EXPECT_EQ(drags.size(), 2u);
    // The 40 pixels are covered in two steps, so each delta is 20.
    EXPECT_FLOAT_EQ(drags[1].y, 20);
    // The pointer is still down here: later movement and the release must add neither a drag nor a
    // tap.
    touch->CancelDrag();
    h.Drag({at.x, at.y + 80}, 2);
    h.Release({at.x, at.y + 80});
    EXPECT_EQ(drags.size(), 2u);
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(TouchTest, ALongTapTriggerClicksOrLongTapsOnceAndADragIsNoClick) {
    // Inside a list, which takes the drags.
    auto* list = Kit::Root<platform::ScrollRect>(*canvas, "List");
    auto* trigger = Kit::Root<UIEventLongTap>(*list, "Trigger");
    Kit::Root<platform::Image>(*trigger, "Image");
    int clicks = 0, longTaps = 0;
    trigger->onClick.AddListener([&] { ++clicks; });
    trigger->onLongtap.AddListener([&] { ++longTaps; });
    h.Step();
    h.Press(at);
    HoldFor(0.2);
    h.Release(at);
    EXPECT_EQ(clicks, 1);
    h.Press(at);
    HoldFor(0.6);
    h.Release(at);
    EXPECT_EQ(longTaps, 1);
    EXPECT_EQ(clicks, 1);  // the release after a long tap does nothing
    h.Press(at);
    h.Drag({at.x + 100, at.y}, 2);
    h.Release({at.x + 100, at.y});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, AHeldRepeaterRepeatsEveryTenthOfASecondAfterItsThreshold) {
    auto* repeat = Kit::Root<UIEventLongTapeRepeat>(*canvas, "Repeat");
    Kit::Root<platform::Image>(*repeat, "Image");
    std::vector<double> repeats;
    int clicks = 0, ups = 0;
    repeat->onLongtap.AddListener([&] { repeats.push_back(h.GetRuntime().TimeD()); });
    repeat->onClick.AddListener([&] { ++clicks; });
    repeat->onUp.AddListener([&] { ++ups; });
    h.Step();
    const double pressed = h.GetRuntime().TimeD() + 1.0 / 60;
    h.Press(at);
    // 0.75 s falls midway between the repeats at 0.7 and 0.8 s, so a frame of rounding cannot
    // change the count.
    HoldFor(0.75);
    h.Release(at);
    ASSERT_EQ(repeats.size(), 4u);  // at about 0.4, 0.5, 0.6 and 0.7 s
    EXPECT_NEAR(repeats[0] - pressed, 0.4, 0.02);
    EXPECT_NEAR(repeats[3] - repeats[2], 0.1, 0.02);
    EXPECT_EQ(ups, 1);
    // Passing the threshold cleared tapped, so this release raises onUp alone; the quick press
    // below does the reverse.
    EXPECT_EQ(clicks, 0);
    h.Press(at);
    h.Release(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(TouchTest, TabGroupsKeepTheSelectedAndDisabledTabsUnclickable) {
    auto* group = Kit::Root<UITabGroup>(*canvas, "Tabs");
    // Set before the first step, because the group applies selected to its tabs in its first
    // frame.
    group->selected = 1;
    std::vector<UITab*> tabs;
    for (int i = 0; i < 3; ++i) {
        // Centres at -300, 0 and 300 with a width of 200 leave gaps of 100 between the tabs, so a
        // tap meets one tab only.
        tabs.push_back(
            Kit::Node<UITab>(*group, "Tab" + std::to_string(i), Kit::Centered(-300 + 300 * i, 0, 200, 100)));
    }
    tabs[2]->isDisabled = true;
    std::vector<int> selected;
    group->onSelect.AddListener([&](int i) { selected.push_back(i); });
    h.Step();
    EXPECT_TRUE(tabs[0]->Interactable());
    EXPECT_FALSE(tabs[1]->Interactable());
    EXPECT_FALSE(tabs[2]->Interactable());
    h.Tap(*tabs[2]);
    h.Tap(*tabs[1]);
    EXPECT_TRUE(selected.empty());
    h.Tap(*tabs[0]);
    // The click selected tab 0 before the event was raised, which also made tab 1 clickable again.
    EXPECT_EQ(selected, std::vector<int>{0});
    EXPECT_FALSE(tabs[0]->Interactable());
    EXPECT_TRUE(tabs[1]->Interactable());
    group->Set(1);  // by code: no event
    EXPECT_EQ(selected, std::vector<int>{0});
    EXPECT_FALSE(tabs[1]->Interactable());
}

TEST_F(TouchTest, ACustomButtonGreysItsImageWhenNotUsable) {
    auto* custom = Kit::Root<UIButtonCustom>(*canvas, "Custom");
    custom->button = Kit::LabelledButton(*custom, "Button", "OK", Kit::Centered(0, 0, Theme::kButtonSize));
    // The button serves as its own image, so the tint lands on the button itself.
    custom->img = custom->button;
    custom->Interactable(false);
    EXPECT_FALSE(custom->IsInteractable());
    EXPECT_EQ(custom->img->GetColor(), custom->disableColor);
    custom->Interactable(true);
    EXPECT_TRUE(custom->IsInteractable());
    custom->ButtonActive(false);
    EXPECT_FALSE(custom->button->ActiveSelf());
}

TEST_F(TouchTest, TheTapRingJumpsToEachPressAndStaysPutForPressesOutsideItsSquare) {
    auto* camera = h.Scene().AddChild<platform::Camera>("Camera");
    camera->SetLocalPosition({0, 0, -10});
    camera->orthographicSize = 2;  // the screen shows y from -2 to 2
    // Scene data is in place before the effect's creation hook runs.
    auto* effect = platform::Instantiate<TapEffect>(
        platform::Template([camera](platform::SceneObject& parent) {
            auto* e = parent.AddChild<TapEffect>("Effect");
            e->targetCamera = camera->RefAs<platform::Camera>();
            e->tapEffect = platform::Template([](platform::SceneObject& p) { return p.AddChild("Ring"); });
            return e;
        }),
        &h.Scene());
    h.Step();
    ASSERT_NE(effect->tapInstance, nullptr);
    EXPECT_FALSE(effect->tapInstance->ActiveSelf());
    // From the centre at 540, 240 pixels to the right is 240 / 480 = 0.5 units.
    h.Press({540 + 240, 960});  // 480 pixels per unit: x = 0.5
    h.Release({540 + 240, 960});
    EXPECT_TRUE(effect->tapInstance->ActiveSelf());
    EXPECT_NEAR(effect->tapInstance->LocalTransform().position.x, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(effect->tapInstance->LocalTransform().position.z, -10);
    // About 0.96 units to the side and 1.75 along the height from the centre; the ring keeps the
    // place of the last press.
    h.Press({1000, 1800});  // outside the unit square
    EXPECT_NEAR(effect->tapInstance->LocalTransform().position.x, 0.5f, 0.01f);
}

}  // namespace
}  // namespace morvane
