/*
 * Checks the path from anchors to screen rects, the canvas scale, the point conversions in the
 * three render modes, and which canvases a step lays out again. The tests build a small scene
 * through UiHarness and compare with numbers worked out by hand. The geometry tests read rects
 * straight from the nodes, while the layout pass test must call Step before it looks at counts,
 * laid rects or raycasts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/UiTestHelpers.h"

namespace platform {
namespace {

using testing::UiHarness;

// For "stretch with insets" the size is 400 - 30 by 300 - 40, that is 370 x 260. The pivot lies at
// x 100 + 200 + 5 = 305 and y 200 + 150 = 350, so the bottom-left corner is at 305 - 185 = 120 and
// 350 - 130 = 220.
TEST(RectLayout, AnchoredAndStretchedRects) {
    struct Case {
        const char* what;
        RectData rect;
        Rect2 screen;
    };
    // The parent is a 400 x 300 panel whose bottom-left corner is at screen (100, 200).
    const Case cases[] = {
        {"centred default", {}, {250, 300, 100, 100}},
        {"top-left corner, pivot top-left",
         {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 40}},
         {110, 440, 50, 40}},
        {"bottom-right, pivot centre", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {60, 20}}, {470, 190, 60, 20}},
        {"full stretch", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {100, 200, 400, 300}},
        {"stretch with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -40}}, {120, 220, 370, 260}},
        {"horizontal stretch at top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 50}}, {110, 440, 380, 50}},
        {"vertical stretch, pivot right",
         {{0.5f, 0}, {0.5f, 1}, {1, 0.5f}, {0, 0}, {80, 0}},
         {220, 200, 80, 300}},
        {"anchors apart, pivot off centre",
         {{0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 30}},
         {200, 350, 200, 30}},
    };
    UiHarness h;
    auto* canvas = h.AddCanvas();
    auto* panel = canvas->AddChild<SceneObject>("Panel");
    Place(*panel, 100, 200, 400, 300);
    for (const Case& c : cases) {
        // The nodes are siblings under a plain panel, so earlier cases do not shift later ones.
        auto* node = panel->AddChild<SceneObject>(c.what);
        node->Rect() = c.rect;
        EXPECT_TRUE(RectNear(ScreenRect(*node), c.screen)) << c.what;
    }
}

TEST(RectLayout, LocalScaleRotationAndPositionOffset) {
    UiHarness h;
    auto* canvas = h.AddCanvas();
    auto* node = canvas->AddChild<SceneObject>("Node");
    node->Rect().sizeDelta = {200, 100};
    node->SetLocalRotation({0, 0, 90});
    Vec3 c[4];
    WorldCorners(*node, c);
    // Rotated a quarter turn about the pivot at the screen centre: the bottom-left corner goes to
    // the bottom-right.
    EXPECT_NEAR(c[0].x, 590, 0.01);
    // Relative to the pivot at (540, 960) the corner (-100, -50) turns into (50, -100), which
    // gives (590, 860).
    EXPECT_NEAR(c[0].y, 860, 0.01);
    // The rotation is cleared first, so that the next rect is aligned with the screen again.
    node->SetLocalRotation({});
    node->SetLocalScale({2, 0.5f, 1});
    node->SetLocalPosition({10, 5, 0});  // an offset on top of the anchored position
    // The size becomes 200 * 2 by 100 * 0.5, and the pivot moves to (550, 965); half the size back
    // from there is (350, 940).
    EXPECT_TRUE(RectNear(ScreenRect(*node), {350, 940, 400, 50}));
}

TEST(RectLayout, CanvasScalesTowardsTheReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float scale;
        float canvasWidth, canvasHeight;
    };
    // The expected scales follow from a reference of 1080 x 1920. Matched by height, 2400 / 1920 =
    // 1.25 and the canvas is 1080 / 1.25 = 864 wide. In the blended case the ratios are 1.3333 and
    // 1, and halfway between their logarithms lies the square root of 1.3333, about 1.1547.
    const Case cases[] = {
        {1080, 1920, 0, 1, 1080, 1920},
        {540, 960, 0, 0.5f, 1080, 1920},
        {1080, 2400, 0, 1, 1080, 2400},                          // a taller phone, matched by width
        {1080, 2400, 1, 1.25f, 864, 1920},                       // the same, matched by height
        {1440, 1920, 0.5f, 1.1547005f, 1247.0765f, 1662.7688f},  // blended logarithmically
    };
    for (const Case& c : cases) {
        UiHarness h(60,
                    {c.width, c.height, {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}});
        auto* canvas = h.AddCanvas();
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height << " " << c.match;
        const Rect2 r = canvas->CanvasRect();
        EXPECT_NEAR(r.width, c.canvasWidth, 0.01) << c.width << "x" << c.height;
        EXPECT_NEAR(r.height, c.canvasHeight, 0.01) << c.width << "x" << c.height;
        // A stretched child covers the whole screen whatever the scale.
        auto* full = canvas->AddChild<SceneObject>("Full");
        Stretch(*full);
        EXPECT_TRUE(RectNear(ScreenRect(*full),
                             {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, 0.05f));
    }
}

// The camera shows 100 pixels per world unit, so the same pixel can be followed by hand through an
// overlay, a camera canvas and a world canvas.
TEST(RectLayout, ScreenPointToLocalPointOnEachCanvasMode) {
    UiHarness h(60, {1080, 1920, {0, 0, 1080, 1920}});
    auto* cameraNode = h.Scene().AddChild<Camera>("Camera");
    cameraNode->orthographicSize = 9.6f;  // 1920 pixels = 19.2 world units
    cameraNode->SetLocalPosition({3, 4, -10});
    h.Ui().mainCamera = Ref<Camera>(cameraNode);

    auto* overlay = h.AddCanvas("Overlay");
    auto* a = overlay->AddChild<SceneObject>("A");
    a->Rect().anchoredPosition = {100, 50};

    auto* byCamera = h.AddCanvas("ByCamera");
    byCamera->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    byCamera->worldCamera = Ref<Camera>(cameraNode);
    auto* b = byCamera->AddChild<SceneObject>("B");
    b->Rect().anchoredPosition = {100, 50};

    auto* world = h.AddCanvas("World");
    world->renderMode = Canvas::RenderMode::WorldSpace;
    world->Rect().sizeDelta = {10, 10};
    world->SetLocalPosition({3, 4, 5});
    world->SetLocalScale({0.01f, 0.01f, 0.01f});  // 100 canvas units per world unit
    auto* c = world->AddChild<SceneObject>("C");

    // The pixel 100 right of and 50 above the centre is the same local point on the screen canvases.
    for (SceneObject* node : {static_cast<SceneObject*>(a), static_cast<SceneObject*>(b)}) {
        // The anchored position (100, 50) puts the pivot at pixel (540 + 100, 960 + 50), hence
        // local (0, 0) there.
        Vec2 local;
        ASSERT_TRUE(ScreenPointToLocalPoint(*node, {640, 1010}, local)) << node->Name();
        EXPECT_NEAR(local.x, 0, 1e-3) << node->Name();
        EXPECT_NEAR(local.y, 0, 1e-3) << node->Name();
        // The way back starts from the pivot's pixel: 640 + 10 and 1010 - 20.
        const Vec2 back = LocalToScreenPoint(*node, {10, -20});
        EXPECT_NEAR(back.x, 650, 1e-2) << node->Name();
        EXPECT_NEAR(back.y, 990, 1e-2) << node->Name();
    }
    // On the world canvas: 100 pixels = 1 world unit = 100 canvas units.
    Vec2 local;
    // The pixel looks at world (4, 4.5), which is (1, 0.5) from the canvas's origin; dividing by
    // the scale 0.01 gives (100, 50).
    ASSERT_TRUE(ScreenPointToLocalPoint(*c, {640, 1010}, local));
    EXPECT_NEAR(local.x, 100, 1e-2);
    EXPECT_NEAR(local.y, 50, 1e-2);

    // 200 pixels right and 100 down are 2 and -1 world units from the camera's (3, 4), and depth
    // 10 from z -10 reaches z 0. The call after it makes the same trip backwards.
    const Vec3 w = cameraNode->ScreenToWorldPoint({540 + 200, 960 - 100, 10}, h.Ui().Screen());
    EXPECT_NEAR(w.x, 5, 1e-4);
    EXPECT_NEAR(w.y, 3, 1e-4);
    EXPECT_NEAR(w.z, 0, 1e-4);
    const Vec3 s = cameraNode->WorldToScreenPoint({5, 3, 0}, h.Ui().Screen());
    EXPECT_NEAR(s.x, 740, 1e-2);
    EXPECT_NEAR(s.y, 860, 1e-2);
}

TEST(RectLayout, SafeAreaIsAnInjectedFact) {
    // The safe area leaves out 102 pixels at the bottom and 132 at the top; both it and the full
    // height must come back as they were given.
    UiHarness h(60, {1080, 2340, {0, 102, 1080, 2106}});
    EXPECT_EQ(h.Ui().Screen().safeArea, (Rect2{0, 102, 1080, 2106}));
    EXPECT_EQ(h.Ui().Screen().height, 2340);
}

// The two canvases let the counter tell a change in one from a change in both. Frame by frame, the
// test also checks that layout settles after a change.
TEST(LayoutPass, LaysOutOnlyCanvasesThatChanged) {
    UiHarness h(60, ScreenInfo{1080, 1920, {0, 0, 1080, 1920}});
    UiSystem& ui = h.Ui();
    Canvas* front = h.AddCanvas();
    Canvas* back = h.AddCanvas();
    auto* group = front->AddChild<CanvasGroup>("Group");
    Stretch(*group);
    auto* list = group->AddChild<VerticalLayoutGroup>("List");
    Place(*list, 0, 0, 200, 400);
    // Rows are to keep their preferred heights instead of sharing out the list's 400, which the
    // height of 60 checked at the end relies on.
    list->childForceExpandHeight = false;
    std::vector<Image*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(list->AddChild<Image>("Row"));
        rows.back()->layout.preferredHeight = 50;
    }
    auto* other = back->AddChild<Image>("Other");
    Place(*other, 500, 500, 100, 100);
    h.Step();
    ASSERT_EQ(ui.RelaidCanvasCount(), 2u);
    // Row 0 hangs from the list's top at 400 and is 50 high, so y 375 is inside it.
    EXPECT_EQ(ui.Raycast({100, 375}), rows[0]);

    h.Step();
    EXPECT_EQ(ui.RelaidCanvasCount(), 0u) << "nothing changed";

    // Each change lays out its own canvas again, and the laid-out rects follow it.
    struct Case {
        const char* change;
        std::function<void()> apply;
        // Number of canvases expected to be laid out in the step right after the change.
        size_t relaid;
    };
    // The changes pile up on one scene and their order matters: the checks after the loop need the
    // moved image, the taller row and the halved screen together.
    const Case cases[] = {
        {"a rect",
         [&] {
             other->Rect().anchoredPosition = {600, 500};
         },
         1},
        {"a transform",
         [&] {
             rows[2]->SetLocalScale({2, 2, 1});
         },
         1},
        {"a deactivated row", [&] { rows[1]->SetActive(false); }, 1},
        {"a group's spacing", [&] { list->spacing = 10; }, 1},
        {"a row's preferred height", [&] { rows[0]->layout.preferredHeight = 60; }, 1},
        {"a new child", [&] { list->AddChild<Image>("Row"); }, 1},
        {"a destroyed child", [&] { Destroy(rows[2]); }, 1},
        {"the screen",
         [&] {
             ui.SetScreen({540, 960, {0, 0, 540, 960}});
         },
         2},
        {"a fade and raycast flags only",
         [&] {
             group->alpha = 0.5f;
             other->raycastTarget = false;
         },
         0},
    };
    for (const Case& c : cases) {
        c.apply();
        h.Step();
        EXPECT_EQ(ui.RelaidCanvasCount(), c.relaid) << c.change;
        // A second step without a change shows that the first one used up the mark left by the
        // change.
        h.Step();
        EXPECT_EQ(ui.RelaidCanvasCount(), 0u) << "after " << c.change;
    }
    // The laid rect is in the image's own space, so the move to (600, 500) does not show in it.
    EXPECT_EQ(other->LaidRect(), (Rect2{0, 0, 100, 100}));
    EXPECT_NEAR(rows[0]->LaidRect().height, 60, 1e-4);
    EXPECT_FLOAT_EQ(rows[0]->InheritedAlpha(), 0.5f);
    // On the halved screen this pixel is (650, 550) in canvas units, inside the moved image at 600
    // to 700 by 500 to 600, so a null result comes from its raycastTarget flag.
    EXPECT_EQ(ui.Raycast({325, 275}), nullptr) << "the image stopped taking hits without a new layout";
    // Row 0 spans 60 from the list's top (400 of 1920 on a screen now half as high).
    EXPECT_EQ(ui.Raycast({50, 190}), rows[0]);
    // The flag on the group takes the row out of the pointer's reach, though the row's own flag is
    // untouched.
    group->blocksRaycasts = false;
    h.Step();
    EXPECT_EQ(ui.Raycast({50, 190}), nullptr);
}

}  // namespace
}  // namespace platform
