/*
 * Tests pointer input from end to end: a harness sends presses, moves and releases, and the checks
 * look at which graphic is hit, which events arrive in what order, and how far a scroll view
 * moves. Widgets stand at known positions, so that a chosen point falls inside one and outside
 * another. Listeners write to a log or count clicks, which shows missing and repeated events too.
 * Steps within a test build on the state left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestHelpers.h"

namespace platform {
namespace {

using testing::UiHarness;
using Log = std::vector<std::string>;

Image* AddImage(SceneObject& parent, const std::string& name, float x, float y, float w, float h) {
    auto* image = parent.AddChild<Image>(name);
    Place(*image, x, y, w, h);
    return image;
}

std::string HitName(UiHarness& h, Vec2 p) {
    // Hit testing reads the rects of the last layout pass, so changes made by a test need a new
    // pass before the raycast.
    h.Ui().LayoutNow();
    const Graphic* hit = h.Ui().Raycast(p);
    return hit ? hit->Name() : "none";
}

TEST(HitTest, FrontToBackOverActiveTargets) {
    UiHarness h;
    auto* back = h.AddCanvas("Back");
    auto* front = h.AddCanvas("Front");
    front->sortingOrder = 1;
    AddImage(*back, "Floor", 0, 0, 1080, 1920);
    auto* under = AddImage(*front, "Under", 100, 100, 200, 200);
    auto* over = AddImage(*front, "Over", 150, 150, 200, 200);  // a later sibling is drawn on top
    auto* hidden = AddImage(*front, "Hidden", 0, 0, 1080, 1920);
    hidden->SetActive(false);
    auto* passThrough = AddImage(*front, "PassThrough", 0, 0, 1080, 1920);
    passThrough->raycastTarget = false;
    auto* off = AddImage(*front, "Disabled", 0, 0, 1080, 1920);
    off->enabled = false;

    // This point lies in both Under (100 to 300) and Over (150 to 350). The three full-size
    // siblings added later would cover them, but each is ruled out in its own way: inactive, not a
    // raycast target, or disabled.
    EXPECT_EQ(HitName(h, {200, 200}), "Over");
    // Over starts at 150, so only Under and the floor contain this point.
    EXPECT_EQ(HitName(h, {120, 120}), "Under");
    EXPECT_EQ(HitName(h, {700, 700}), "Floor");
    over->raycastTarget = false;
    EXPECT_EQ(HitName(h, {200, 200}), "Under");
    under->SetActive(false);
    EXPECT_EQ(HitName(h, {200, 200}), "Floor");
    // The order of the canvases follows their sorting order, whatever the tree order.
    front->sortingOrder = -1;
    under->SetActive(true);
    EXPECT_EQ(HitName(h, {120, 120}), "Floor");
    h.Ui().LayoutNow();
    const auto all = h.Ui().RaycastAll({120, 120});
    // The list runs front to back and leaves out the graphics that cannot be hit, so just Floor
    // and Under remain.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "Under");
}

TEST(HitTest, MasksClipAndGroupsLetThrough) {
    UiHarness h;
    auto* canvas = h.AddCanvas();
    AddImage(*canvas, "Floor", 0, 0, 1080, 1920);
    auto* mask = canvas->AddChild<Mask>("Mask");
    Place(*mask, 100, 100, 100, 100);
    // The mask still clips its children but is no target itself, so a hit inside it must come from
    // the image.
    mask->raycastTarget = false;
    AddImage(*mask, "InMask", -50, -50, 300, 300);  // larger than its mask
    auto* rectMask = canvas->AddChild<RectMask>("RectMask");
    Place(*rectMask, 500, 100, 100, 100);
    auto* nested = rectMask->AddChild<RectMask>("Nested");
    Place(*nested, 50, 0, 100, 100);  // half outside the outer mask
    AddImage(*nested, "InNested", 0, 0, 100, 100);
    auto* group = canvas->AddChild<CanvasGroup>("Group");
    Stretch(*group);
    AddImage(*group, "Glass", 800, 800, 100, 100);

    const struct {
        // InMask spans 50 to 350 but its mask only 100 to 200, so x = 90 and x = 210 are inside
        // the image and still fall through. Nested spans 550 to 650 and its outer mask 500 to 600,
        // which leaves 550 to 600: 575 hits, 525 misses the inner mask and 625 the outer one.
        Vec2 point;
        const char* hit;
    } cases[] = {
        {{150, 150}, "InMask"},   {{90, 150}, "Floor"},  {{210, 150}, "Floor"},
        {{575, 150}, "InNested"}, {{525, 150}, "Floor"}, {{625, 150}, "Floor"},  // clipped by the outer mask
        {{850, 850}, "Glass"},
    };
    for (const auto& c : cases) EXPECT_EQ(HitName(h, c.point), c.hit) << c.point.x << "," << c.point.y;
    // The image in the group keeps its own raycastTarget; the group alone lets the point through
    // to the floor.
    group->blocksRaycasts = false;
    EXPECT_EQ(HitName(h, {850, 850}), "Floor");
}

TEST(HitTest, CameraCanvasesBehindOverlaysAndGroupAlpha) {
    UiHarness h;
    auto* camera = h.Scene().AddChild<Camera>("Camera");
    camera->orthographicSize = 9.6f;
    auto* world = h.AddCanvas("ByCamera");
    world->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    world->worldCamera = Ref<Camera>(camera);
    world->sortingOrder = 10;  // higher, but overlays are in front of every camera canvas
    AddImage(*world, "Table", 0, 0, 1080, 1920);
    auto* overlay = h.AddCanvas("Overlay");
    auto* outer = overlay->AddChild<CanvasGroup>("Outer");
    Stretch(*outer);
    outer->alpha = 0.5f;
    auto* inner = outer->AddChild<CanvasGroup>("Inner");
    Stretch(*inner);
    inner->alpha = 0.5f;
    auto* dim = AddImage(*inner, "Dim", 0, 0, 100, 100);
    auto* own = inner->AddChild<CanvasGroup>("Own");
    Stretch(*own);
    own->ignoreParentGroups = true;
    own->alpha = 0.8f;
    auto* bright = AddImage(*own, "Bright", 200, 0, 100, 100);

    EXPECT_EQ(HitName(h, {50, 50}), "Dim");
    EXPECT_EQ(HitName(h, {500, 500}), "Table");
    // Nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(dim->InheritedAlpha(), 0.25f);
    // Ignoring the parent groups starts afresh at 0.8; multiplied through, it would be 0.2.
    EXPECT_FLOAT_EQ(bright->InheritedAlpha(), 0.8f);
    world->worldCamera = nullptr;  // a camera canvas without its camera acts as an overlay
    EXPECT_EQ(HitName(h, {500, 500}), "Table");
}

// A button inside a scroll view, and a log of what each receives.
struct ScrollFixture {
    UiHarness h;
    Log log;
    ScrollRect* scroll = nullptr;
    SceneObject* content = nullptr;
    Button* button = nullptr;

    ScrollFixture() {
        auto* canvas = h.AddCanvas();
        scroll = canvas->AddChild<ScrollRect>("Scroll");
        Place(*scroll, 0, 0, 1080, 1000);
        scroll->horizontal = false;
        auto* viewport = scroll->AddChild<Image>("Viewport");
        Stretch(*viewport);
        scroll->viewport = Ref<SceneObject>(viewport);
        content = viewport->AddChild<SceneObject>("Content");
        // Anchored to the top edge and 3000 high in a view of 1000, which leaves 2000 to scroll.
        content->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 3000}};
        scroll->content = Ref<SceneObject>(content);
        button = content->AddChild<Button>("Button");
        button->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}};
        // The listeners capture this, so the fixture must stay at the address where it was built.
        button->onClick.AddListener([this] { log.push_back("click"); });
        scroll->onValueChanged.AddListener(
            [this](Vec2 p) { log.push_back("scrolled " + std::to_string(p.y)); });
        // Runs a frame so that the widgets are laid out before a test asks for the button's
        // centre.
        h.Step();
    }
};

TEST(PointerEvents, AClickIsNotSentAfterADrag) {
    ScrollFixture f;
    const Vec2 p = f.h.CenterOf(*f.button);
    EXPECT_TRUE(f.h.Tap(*f.button));
    EXPECT_EQ(f.log, (Log{"click"}));
    f.log.clear();

    f.h.Press(p);
    f.h.Drag({p.x, p.y + 5});  // below the drag threshold: still a press
    f.h.Release({p.x, p.y + 5});
    EXPECT_EQ(f.log, (Log{"click"}));
    f.log.clear();

    f.h.Press(p);
    // Three moves of 100 each, well past the threshold, so the press turns into a scroll.
    f.h.Drag({p.x, p.y + 300}, 3);
    EXPECT_EQ(f.button->CurrentState(), Selectable::State::Normal);  // the drag took the press away
    f.h.Release({p.x, p.y + 300});
    // Scroll reports must be present, or the loop below would pass without checking anything.
    ASSERT_FALSE(f.log.empty());
    for (const std::string& entry : f.log) EXPECT_NE(entry, "click");
}

TEST(ScrollView, DragsWithInertiaAndSpringsBackAtTheEdge) {
    ScrollFixture f;
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1, 1e-4);  // 1 is the top
    const Vec2 p = f.h.CenterOf(*f.button);
    f.h.Press(p);
    // The drag begins at the first move past the threshold; the content follows from there.
    f.h.Drag({p.x, p.y + 100});
    f.h.Drag({p.x, p.y + 400}, 3);
    // The first 100 only begins the drag, so the content has moved 400 - 100 = 300.
    EXPECT_NEAR(f.content->Rect().anchoredPosition.y, 300, 0.01);
    f.h.Release({p.x, p.y + 400});
    EXPECT_GT(f.scroll->Velocity().y, 0);
    f.h.Advance(5);
    // Exactly zero, not merely small: inertia has to come to a full stop.
    EXPECT_EQ(f.scroll->Velocity().y, 0);
    const float rest = f.content->Rect().anchoredPosition.y;
    // Beyond the 300 of the drag itself, so the content went on moving after the release.
    EXPECT_GT(rest, 300);
    EXPECT_LT(f.scroll->VerticalNormalizedPosition(), 1);
    EXPECT_FALSE(f.log.empty());

    // Past the top edge the content stretches less than the finger moves and springs back.
    f.scroll->SetVerticalNormalizedPosition(1);
    f.h.Step();
    EXPECT_NEAR(f.content->Rect().anchoredPosition.y, 0, 0.01);
    // The content is back at the top, so p is over the button again and can be reused.
    f.h.Press(p);
    f.h.Drag({p.x, p.y - 20});
    f.h.Drag({p.x, p.y - 220}, 2);
    const float stretched = f.content->Rect().anchoredPosition.y;
    EXPECT_LT(stretched, 0);
    // The finger went 200 further after the drag began; a content that followed it fully would
    // stand at -200.
    EXPECT_GT(stretched, -200);
    f.h.Release({p.x, p.y - 220});
    f.h.Advance(2);
    EXPECT_NEAR(f.content->Rect().anchoredPosition.y, 0, 0.5);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1, 1e-3);

    f.scroll->SetVerticalNormalizedPosition(0);  // the bottom: the content's end at the view's bottom
    // The content's 3000 less the view's 1000.
    EXPECT_NEAR(f.content->Rect().anchoredPosition.y, 2000, 0.01);
}

TEST(PointerEvents, EventOrderWithDragAndDrop) {
    UiHarness h;
    Log log;
    auto* canvas = h.AddCanvas();
    auto* source = canvas->AddChild<EventTrigger>("Source");
    Stretch(*source);
    AddImage(*source, "SourceImage", 0, 0, 200, 200);
    // Target is stretched over Source, yet a press at (100, 100) reaches Source: the child images
    // are what is hit, and their events go up to the trigger above them.
    auto* target = canvas->AddChild<EventTrigger>("Target");
    Stretch(*target);
    AddImage(*target, "TargetImage", 500, 0, 200, 200);
    for (auto* t : {source, target}) {
        const std::string who = t == source ? "s." : "t.";
        // Static, so the inner lambda can use it without a capture; who and i are copied because
        // the listeners outlive the loop pass. The order must match the indices given to make
        // below.
        static const char* names[] = {"down", "up", "click", "begin", "drag", "end", "drop", "enter", "exit"};
        auto make = [&](int i) {
            return [&log, who, i](const PointerEvent& e) {
                // An entry reads as receiver, event, a star while dragging, and the horizontal
                // movement, as in "s.drag* 100".
                log.push_back(who + names[i] + (e.dragging ? "*" : "") + " " +
                              std::to_string(static_cast<int>(e.delta.x)));
            };
        };
        t->onDown.AddListener(make(0));
        t->onUp.AddListener(make(1));
        t->onClick.AddListener(make(2));
        t->onBeginDrag.AddListener(make(3));
        t->onDrag.AddListener(make(4));
        t->onEndDrag.AddListener(make(5));
        t->onDrop.AddListener(make(6));
        t->onEnter.AddListener(make(7));
        t->onExit.AddListener(make(8));
    }
    h.Press({100, 100});
    EXPECT_TRUE(h.Ui().PointerWentDown());
    EXPECT_FALSE(h.Ui().PointerWentUp());
    h.Step();
    // The went-down flag lasts for one frame, while the pressed state lasts until the release.
    EXPECT_FALSE(h.Ui().PointerWentDown());
    EXPECT_TRUE(h.Ui().IsPointerPressed());
    // Moves to 200 and then 300. The first begins the drag on the edge of the source image; the
    // second leaves it, and the exit is logged before that move's drag.
    h.Drag({300, 100}, 2);
    // Lands in the target image (500 to 700), which is entered although the source keeps receiving
    // the drag.
    h.Drag({600, 100});
    h.Release({610, 100});
    EXPECT_TRUE(h.Ui().PointerWentUp());
    EXPECT_EQ(h.Ui().PointerPosition().x, 610);
    // The source keeps the drag it began and, having taken the drag itself, its press: it gets the
    // release but no click. The target under the release gets the drop; the drag's last movement is
    // reported at its end.
    EXPECT_EQ(log, (Log{"s.enter 0", "s.down 0", "s.begin* 100", "s.drag* 100", "s.exit* 100", "s.drag* 100",
                        "t.enter* 300", "s.drag* 300", "s.up* 10", "t.drop* 10", "s.end* 10", "t.exit* 10"}));
}

TEST(PointerEvents, LongPressRunsOnTheRealTimeClock) {
    UiHarness h;
    Log log;
    auto* canvas = h.AddCanvas();
    auto* trigger = canvas->AddChild<EventTrigger>("Trigger");
    Stretch(*trigger);
    AddImage(*trigger, "Image", 0, 0, 1080, 1920);
    trigger->longPressSeconds = 0.5f;
    trigger->onLongPress.AddListener([&](const PointerEvent&) { log.push_back("long"); });
    trigger->onClick.AddListener([&](const PointerEvent&) { log.push_back("click"); });

    // Frames move real time by their own length too; a slow frame moves it further without frame time.
    h.Press({10, 10});
    h.GetClock().AdvanceRealTime(0.45);
    h.Step();
    // 0.45 and the few frames so far stay below the 0.5 limit.
    EXPECT_TRUE(log.empty());
    h.GetClock().AdvanceRealTime(0.02);
    h.Step();
    // The added times make only 0.47; the frames' own lengths carry the press past 0.5.
    EXPECT_EQ(log, (Log{"long"}));
    // Holding on for 30 more frames shows that the event does not repeat.
    h.Step(30);
    h.Release({10, 10});
    EXPECT_EQ(log, (Log{"long"})) << "once, and the release of a long press is no click";

    log.clear();
    h.Press({10, 10});
    h.GetClock().AdvanceRealTime(0.4);
    h.Release({10, 10});
    EXPECT_EQ(log, (Log{"click"}));
}

TEST(PointerEvents, OnePointerAtATime) {
    UiHarness h;
    int clicks = 0;
    auto* canvas = h.AddCanvas();
    auto* button = canvas->AddChild<Button>("Button");
    Stretch(*button);
    button->onClick.AddListener([&] { ++clicks; });
    // All three events are posted before a frame runs, with the pointer id as the last argument.
    // Were the second finger's release taken for the first's, the button would click in this step.
    h.Ui().PostPointerDown({10, 10}, 0);
    h.Ui().PostPointerDown({20, 20}, 1);  // a second finger is ignored entirely
    h.Ui().PostPointerUp({20, 20}, 1);
    h.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(h.Ui().IsPointerPressed());
    h.Release({10, 10});
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEvents, NonInteractableButtonsDoNotClick) {
    UiHarness h;
    int clicks = 0;
    auto* canvas = h.AddCanvas();
    auto* group = canvas->AddChild<CanvasGroup>("Group");
    Stretch(*group);
    auto* button = group->AddChild<Button>("Button");
    button->onClick.AddListener([&] { ++clicks; });
    // Tap tells whether the button was reached, not whether it clicked, so it stays true for the
    // disabled button below.
    EXPECT_TRUE(h.Tap(*button));
    button->SetInteractable(false);
    EXPECT_TRUE(h.Tap(*button));
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    button->SetInteractable(true);
    // The button's own flag is on again here, so the group alone disables it.
    group->interactable = false;
    EXPECT_TRUE(h.Tap(*button));
    EXPECT_EQ(button->CurrentState(), Selectable::State::Disabled);
    group->interactable = true;
    // A frame without a tap is enough for the button to take up the group's change.
    h.Step();
    EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);
    // Only the first of the three taps came while the button was interactable.
    EXPECT_EQ(clicks, 1);
    // A button under another graphic is not reached by a tap on it.
    auto* cover = canvas->AddChild<Image>("Cover");
    Stretch(*cover);
    EXPECT_FALSE(h.Tap(*button));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
