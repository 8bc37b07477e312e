#include "mahjong/match/scene/MahjongCameraSetting.h"

#include <gtest/gtest.h>

#include "platform/testing/UiHarness.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {
namespace {

struct FitCase {
    float width, height;
    float size;
    bool matchHeight;
};

TEST(MahjongCameraSetting, FitsTheViewToTheScreensShape) {
    const FitCase cases[] = {
        {1080, 1920, 1, false},
        // A 3:4 tablet shows the table as on 9:16, fitted by its height.
        {1536, 2048, 1, true},
        // A 9:19.5 phone widens the view.
        {900, 1950, 1.21875f, false},
        // No screen yet: the reference shape.
        {0, 0, 1, false},
    };
    for (const FitCase& c : cases) {
        bool matchHeight = !c.matchHeight;
        EXPECT_NEAR(MahjongCameraSetting::FitSize(1, {9, 16}, c.width, c.height, matchHeight), c.size, 1e-4)
            << c.width;
        EXPECT_EQ(matchHeight, c.matchHeight) << c.width;
    }
}

TEST(MahjongCameraSetting, HoldsTheDragAndSpringsItBack) {
    const platform::Vec2 held = MahjongCameraSetting::HoldDrag({600, 800});
    EXPECT_FLOAT_EQ(held.x, 240);
    EXPECT_FLOAT_EQ(held.y, 320);
    const platform::Vec2 within = MahjongCameraSetting::HoldDrag({-30, 40});
    EXPECT_FLOAT_EQ(within.x, -30);
    EXPECT_FLOAT_EQ(within.y, 40);
    // A sixtieth of a second takes a sixth off; a long frame gap brings it home at once.
    const platform::Vec2 frame = MahjongCameraSetting::SpringBack({240, 320}, 1.0f / 60);
    EXPECT_NEAR(frame.x, 200, 1e-3);
    EXPECT_NEAR(frame.y, 320.0f * 5 / 6, 1e-3);
    const platform::Vec2 gap = MahjongCameraSetting::SpringBack({240, 320}, 0.5f);
    EXPECT_FLOAT_EQ(gap.x, 0);
    EXPECT_FLOAT_EQ(gap.y, 0);
}

// A finger dragged over the table's touch surface pulls the view against it and zooms in while it is
// held; released, the view springs back. The drag is measured in canvas units, so a narrow phone whose
// canvas is scaled down pulls as far for the same share of the screen.
TEST(MahjongCameraSetting, APointerDragPullsTheViewAndSpringsBack) {
    platform::testing::UiHarness h(60, platform::ScreenInfo{900, 1950, {0, 0, 900, 1950}});
    auto* camera = h.Scene().AddChild<platform::Camera>("Camera");
    camera->SetLocalPosition({0, 0, -10});
    platform::Canvas* canvas = h.AddCanvas();
    auto* touch = Kit::Root<TouchInput>(*canvas, "TableTouchInput");
    touch->useUIposition = true;
    auto* fit = camera->AddChild<MahjongCameraSetting>("MahjongCameraSetting");
    fit->canvas = canvas;
    fit->touchInput = touch;
    fit->default_size = 0.5f;
    h.Step();
    // The camera is the setting's own parent.
    EXPECT_EQ(fit->camera, camera);
    constexpr float kSize = 0.609375f;
    EXPECT_NEAR(camera->orthographicSize, kSize, 1e-4);
    EXPECT_EQ(canvas->matchWidthOrHeight, 0.0f);

    h.Press({450, 900});
    // The drag begins at the first move past the threshold, (420, 940); the canvas is 900/1080 of the
    // screen, so the finger's (-270, 360) pixels from there are (-324, 432) canvas units, held at 400.
    h.Drag({150, 1300}, 10);
    EXPECT_TRUE(fit->dragging);
    EXPECT_NEAR(fit->drag.x, -240, 0.5);
    EXPECT_NEAR(fit->drag.y, 320, 0.5);
    EXPECT_NEAR(camera->orthographicSize, kSize * 0.6f, 1e-3);
    EXPECT_NEAR(camera->LocalTransform().position.x, 0.12f, 1e-3);
    EXPECT_NEAR(camera->LocalTransform().position.y, -0.16f, 1e-3);
    EXPECT_FLOAT_EQ(camera->LocalTransform().position.z, -10);
    // Held still, the view stays pulled.
    h.Step(30);
    EXPECT_NEAR(camera->orthographicSize, kSize * 0.6f, 1e-3);

    h.Release({150, 1300});
    EXPECT_FALSE(fit->dragging);
    EXPECT_NEAR(fit->drag.x, -200, 0.5);
    h.Step(120);
    EXPECT_NEAR(camera->orthographicSize, kSize, 1e-4);
    EXPECT_NEAR(camera->LocalTransform().position.x, 0, 1e-4);
}

}  // namespace
}  // namespace morvane
