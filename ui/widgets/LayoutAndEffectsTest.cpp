/*
 * Checks the layout widgets and picture effects by running them in a simulated screen. Most tests
 * create a UiHarness, with a given screen size where that matters, add the widgets under a canvas
 * or the scene, step some frames and read back rects, transforms or material values. The step is
 * what lets the widgets' frame code act, so expectations come after it. The SafeArea inset and
 * PageCarousel cases call static functions directly and need no step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/testing/UiHarness.h"
#include "platform/ui/UiTestHelpers.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/CameraSetting.h"
#include "ui/widgets/FxCutinItem.h"
#include "ui/widgets/ImageCrossFade.h"
#include "ui/widgets/ImageFade.h"
#include "ui/widgets/ImageHSV.h"
#include "ui/widgets/MenuSceneHierarchyLineUp.h"
#include "ui/widgets/PageCarousel.h"
#include "ui/widgets/RectOffseter.h"
#include "ui/widgets/SafeArea.h"
#include "ui/widgets/common_frame.h"
#include "ui/widgets/common_outside.h"

namespace morvane {
namespace {

using platform::ScreenInfo;

// A 1080 x 2400 phone with a 100-pixel notch at the top and a 60-pixel home bar at the bottom.
const ScreenInfo kNotched{1080, 2400, {0, 60, 1080, 2240}};

TEST(SafeArea, InsetsAreScaledByTheSideTheCanvasMatches) {
    struct Case {
        ScreenInfo screen;
        float match;
        SafeArea::Insets expected;
    };
    // Each margin is what the safe rect leaves of the screen, times the canvas scale. For kNotched
    // the top is 2400 - 60 - 2240 = 100 and the bottom 60. Matching by width keeps them at 1080 /
    // 1080; a match of 0.5 already goes by height, giving 80 and 48. The last screen is twice the
    // design width, so its 40 pixels on either side become 20.
    const Case cases[] = {
        {{1080, 1920, {0, 0, 1080, 1920}}, 0, {0, 0, 0, 0}},
        {kNotched, 0, {0, 60, 0, 100}},                   // 1080 / 1080
        {kNotched, 0.5f, {0, 60 * 0.8f, 0, 100 * 0.8f}},  // 1920 / 2400
        {{2160, 1920, {40, 0, 2080, 1920}}, 0, {20, 0, 20, 0}},
    };
    for (const Case& c : cases) {
        platform::testing::UiHarness h(60, c.screen);
        auto* canvas = h.AddCanvas();
        canvas->matchWidthOrHeight = c.match;
        const SafeArea::Insets in = SafeArea::GetSafeRect(canvas);
        EXPECT_FLOAT_EQ(in.left, c.expected.left);
        EXPECT_FLOAT_EQ(in.bottom, c.expected.bottom);
        EXPECT_FLOAT_EQ(in.right, c.expected.right);
        EXPECT_FLOAT_EQ(in.top, c.expected.top);
    }
    // Without a canvas the margin is zero.
    EXPECT_FLOAT_EQ(SafeArea::GetSafeRect(nullptr).top, 0);
}

TEST(SafeArea, OffsettersKeepTheirEdgesClearOfTheMargins) {
    // The safe rect also leaves 60 at the bottom and 2400 - 60 - 2240 = 100 at the top.
    platform::testing::UiHarness h(60, {1080, 2400, {40, 60, 1000, 2240}});  // 40 left and right
    auto* canvas = h.AddCanvas();
    auto* leftOnly = Kit::Node<RectOffseter>(*canvas, "Left", Kit::Centered(0, 0, 500, 500));
    leftOnly->left = true;
    auto* band = Kit::Node<RectOffseter>(*canvas, "Band", Kit::Top(300));
    band->top = band->bottom = true;
    auto* header = Kit::Node<HeaderOffseter>(*canvas, "Header", Kit::Top(200));
    auto* footer = Kit::Node<FooterOffseter>(*canvas, "Footer", Kit::Bottom(200));
    h.Step();
    // Only the left edge may move. The width drops by the margin, 500 - 40 = 460, and the centre
    // shifts right by half of it, 20. The right edge thus stays at 20 + 230 = 250, while the left
    // goes from -250 to -210.
    EXPECT_FLOAT_EQ(leftOnly->Rect().sizeDelta.x, 460);
    EXPECT_FLOAT_EQ(leftOnly->Rect().anchoredPosition.x, 20);
    // Pivot at the top: the top edge comes down by the notch, the bottom edge keeps its place less
    // the home bar.
    EXPECT_FLOAT_EQ(band->Rect().sizeDelta.y, 300 - 100 - 60);
    EXPECT_FLOAT_EQ(band->Rect().anchoredPosition.y, -100);
    // The header and footer are checked by position: the header moves down by the top margin, the
    // footer up by the bottom one.
    EXPECT_FLOAT_EQ(header->LocalTransform().position.y, -100);
    EXPECT_FLOAT_EQ(footer->LocalTransform().position.y, 60);
}

TEST(CameraSetting, KeepsTheVisibleWidthOfTheDesignAspect) {
    struct Case {
        ScreenInfo screen;
        float size;
        float match;
    };
    // Size times aspect stays at the design's 9 / 16 = 0.5625: on the tall screen 1.25 * 0.45
    // gives just that. The wide screen has aspect 0.75, yet keeps size 1 and switches the canvas
    // to matching by height.
    const Case cases[] = {
        {{1080, 2400, {0, 0, 1080, 2400}}, 1.25f, 0},  // taller: aspect 0.45
        {{1536, 2048, {0, 0, 1536, 2048}}, 1, 1},      // wider: taken as 9:16
        {{1080, 1920, {0, 0, 1080, 1920}}, 1, 0},
    };
    for (const Case& c : cases) {
        platform::testing::UiHarness h(60, c.screen);
        auto* canvas = h.AddCanvas();
        // Starts at a value no case expects, so a match left unwritten would fail the test.
        canvas->matchWidthOrHeight = 0.5f;
        auto* camera = h.Scene().AddChild<platform::Camera>("Camera");
        camera->orthographicSize = 7;  // replaced by the rule
        auto* setting = camera->AddChild<CameraSetting>("Setting");
        setting->canvas = canvas->RefAs<platform::Canvas>();
        h.Step();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.size);
        EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, c.match);
    }
}

TEST(CommonFrame, ClampsItsHeightBetweenTheShortestAndTallestDesign) {
    platform::testing::UiHarness h;
    auto* canvas = h.AddCanvas();
    // One height below the range, one inside and one above: 1000 gives 1136, 1200 stays and 1500
    // gives 1386. In the first case the frame is taller than its parent.
    for (float parentHeight : {1000.0f, 1200.0f, 1500.0f}) {
        auto* parent = Kit::Node(*canvas, "Parent", Kit::Centered(0, 0, 1080, parentHeight));
        auto* frame = Kit::Node<common_frame>(*parent, "Frame", Kit::Fill());
        h.Step(2);
        EXPECT_FLOAT_EQ(platform::RectOf(*frame).height, std::clamp(parentHeight, 1136.0f, 1386.0f));
        platform::Destroy(parent);
        h.Step();
    }
}

TEST(CommonOutside, ShowsOnlyTheBarsThatHaveRoomAndFitsThemAroundTheFrame) {
    platform::testing::UiHarness h(60, {1080, 2400, {0, 0, 1080, 2400}});
    auto* canvas = h.AddCanvas();
    auto* outside = Kit::Node<common_outside>(*canvas, "common_outSide", Kit::Centered(0, 0, 1080, 1920));
    outside->top = Kit::Node(*outside, "Top", Kit::Anchored({0.5f, 1}, {0, 0}, {0, 0}));
    outside->bottom = Kit::Node(*outside, "Bottom", Kit::Anchored({0.5f, 0}, {0, 0}, {0, 0}));
    outside->left = Kit::Node(*outside, "Left", Kit::Anchored({0, 0.5f}, {0, 0}, {0, 0}));
    outside->right = Kit::Node(*outside, "Right", Kit::Anchored({1, 0.5f}, {0, 0}, {0, 0}));
    outside->maskTop = outside->top->AddChild<platform::SpriteRenderer>("Mask");
    outside->maskTop->sprite = platform::Sprite::Whole(std::make_shared<platform::Texture>("bar", 10, 20));
    h.Step(3);
    // The canvas is 1080 x 2400 (matched by width); the frame leaves 240 above and below.
    EXPECT_TRUE(outside->top->ActiveSelf());
    EXPECT_TRUE(outside->bottom->ActiveSelf());
    EXPECT_FALSE(outside->left->ActiveSelf());
    EXPECT_FALSE(outside->right->ActiveSelf());
    // The room above is (2400 - 1920) / 2 = 240, and the bar is as wide as the frame. At the sides
    // 1080 - 1080 leaves nothing, hence the hidden bars.
    EXPECT_FLOAT_EQ(outside->top->Rect().sizeDelta.y, 240);
    EXPECT_FLOAT_EQ(outside->top->Rect().sizeDelta.x, 1080);
    // The mask sits in the middle of the 240-high bar. Its texture is 10 pixels wide and has to
    // span 1080, so the x scale comes to 10800.
    EXPECT_FLOAT_EQ(outside->maskTop->LocalTransform().position.y, 120);
    EXPECT_FLOAT_EQ(outside->maskTop->LocalTransform().scale.x, 100 * 1080 / 10.0f);
    // Room of exactly zero counts as none, and bars that were showing are hidden again.
    outside->Rect().sizeDelta = {1080, 2400};  // a frame exactly the canvas's size
    h.Step();
    EXPECT_FALSE(outside->top->ActiveSelf());
    EXPECT_FALSE(outside->bottom->ActiveSelf());
}

TEST(MenuSceneHierarchyLineUp, PutsTheListedObjectsInListOrderBackToFront) {
    platform::testing::UiHarness h;
    auto* root = h.Scene().AddChild<MenuSceneHierarchyLineUp>("Menu");
    // Five of the listed names, added out of order. Their list positions are 0, 5, 6, 9 and 13;
    // the names that are absent leave no gaps, so the children end at places 0 to 4.
    for (const char* name : {"Indicator", "common_header", "0101_home", "MenuPopup", "common_footer"}) {
        root->AddChild(name);
    }
    root->LineUp();
    std::vector<std::string> order;
    for (size_t i = 0; i < root->ChildCount(); ++i) order.push_back(root->Child(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"0101_home", "common_footer", "common_header", "MenuPopup",
                                               "Indicator"}));
}

TEST(PictureEffects, PublishTheirParametersAfterTheFrameHooks) {
    platform::testing::UiHarness h;
    auto* canvas = h.AddCanvas();
    auto a = platform::Sprite::Whole(std::make_shared<platform::Texture>("a", 2, 2));
    auto* fade = canvas->AddChild<ImageCrossFade>("CrossFade");
    fade->SetSprite(a);
    fade->blend = 0.25f;
    auto* hsv = canvas->AddChild<ImageHSV>("HSV");
    // A colour unlike the defaults, to show that the effect replaces it.
    hsv->SetColor({0.3f, 0.3f, 0.3f, 1});
    auto* mono = canvas->AddChild<ImageMono>("Mono");
    auto* sepia = canvas->AddChild<ImageSepia>("Sepia");
    // An animation writing the fields in this frame's hooks shows in this frame.
    struct Driver : platform::SceneObject {
        using SceneObject::SceneObject;
        ImageMono* target = nullptr;
        // Writes during the frame hooks. Finding 0.75 in the material after the single Step shows
        // that the effect publishes after this write.
        void OnFrame() override { target->blend = 0.75f; }
    };
    canvas->AddChild<Driver>("Driver")->target = mono;
    sepia->blend = 1;
    h.Step();
    const platform::Material& m = *fade->GetMaterial();
    EXPECT_EQ(m.GetShader(), platform::Shader::CrossFade);
    EXPECT_EQ(m.GetTexture("_MainTex"), a->texture);  // A is the image's own picture
    // No second picture was set, so the property is left out altogether.
    EXPECT_FALSE(m.HasProperty("_SubTex"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Blend"), 0.25f);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_EQ(hsv->GetColor(), (platform::Color{0, 1, 1, 1}));  // the defaults, whatever it had
    EXPECT_EQ(hsv->GetMaterial()->GetShader(), platform::Shader::HueShift);
    EXPECT_FLOAT_EQ(mono->GetMaterial()->GetFloat("_Blend"), 0.75f);
    EXPECT_EQ(sepia->GetMaterial()->GetShader(), platform::Shader::Sepia);
    EXPECT_FLOAT_EQ(sepia->GetMaterial()->GetFloat("_Blend"), 1);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(FxCutinItem, RestartsEvenWithoutAPictureAndGivesItsWait) {
    platform::testing::UiHarness h;
    auto* item = h.Scene().AddChild<FxCutinItem>("Cutin");
    item->spriteMember = item->AddChild<platform::SpriteRenderer>("Member");
    item->waitTime = 1.5f;
    bool restarted = false;
    struct Watch : platform::SceneObject {
        explicit Watch(bool* s) : seen(s) {}
        bool* seen;
        // Records that the child was shown, which is how the test notices the item restarting.
        void OnShown() override { *seen = true; }
    };
    item->AddChild<Watch>(&restarted);
    h.Step();
    // Cleared after the setup frame, so that only a restart caused by Show counts.
    restarted = false;
    EXPECT_FLOAT_EQ(item->Show(nullptr), 1.5f);
    EXPECT_TRUE(restarted);
    // With no picture the renderer is switched off, and the call below with a sprite must switch
    // it on again.
    EXPECT_FALSE(item->spriteMember->enabled);
    auto sprite = platform::Sprite::Whole(std::make_shared<platform::Texture>("m", 2, 2));
    item->Show(sprite);
    EXPECT_TRUE(item->spriteMember->enabled);
    EXPECT_EQ(item->spriteMember->sprite, sprite);
}

TEST(PageCarousel, PagesWrapAroundTheStrip) {
    // The result lies in [0, length): the length itself wraps to 0, and a negative offset comes
    // back from the far end, -500 + 3000 = 2500.
    EXPECT_FLOAT_EQ(PageCarousel::Repeat(3000, 3000), 0);
    EXPECT_FLOAT_EQ(PageCarousel::Repeat(-500, 3000), 2500);
    EXPECT_FLOAT_EQ(PageCarousel::Repeat(4200, 3000), 1200);
    // Three pages of 1000 at offset 2500: the first follows the last from the right.
    EXPECT_FLOAT_EQ(PageCarousel::PagePosition(0, 1000, 3, 2500), 500);
    // The last page starts at 2000, so it is at 2000 - 2500 = -500. The first would be at -2500
    // and is moved one strip length of 3000 to 500, which puts the two side by side.
    EXPECT_FLOAT_EQ(PageCarousel::PagePosition(2, 1000, 3, 2500), -500);
    // One frame at 60 per second covers a sixth of the way.
    EXPECT_FLOAT_EQ(PageCarousel::Ease(0, 100, 1.0f / 60), 100.0f / 6);
}

}  // namespace
}  // namespace morvane
