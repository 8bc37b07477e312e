#include "mahjong/match/scene/MahjongCameraSetting.h"

#include <gtest/gtest.h>

#include "platform/testing/UiHarness.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"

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
    };
    for (const FitCase& c : cases) {
        bool matchHeight = !c.matchHeight;
        EXPECT_NEAR(MahjongCameraSetting::FitSize(1, c.width, c.height, matchHeight), c.size, 1e-4)
            << c.width;
        EXPECT_EQ(matchHeight, c.matchHeight) << c.width;
    }
    const platform::Vec2 held = MahjongCameraSetting::HoldDrag({600, 800});
    EXPECT_FLOAT_EQ(held.x, 240);
    EXPECT_FLOAT_EQ(held.y, 320);
}

// A held drag pulls the view against it and zooms in; released, it springs back by a sixth a frame.
TEST(MahjongCameraSetting, ADragPullsTheViewAndSpringsBack) {
    platform::testing::UiHarness h(60, platform::ScreenInfo{900, 1950, {0, 0, 900, 1950}});
    auto* camera = h.Scene().AddChild<platform::Camera>("Camera");
    camera->SetLocalPosition({0, 0, -10});
    auto* canvas = h.Scene().AddChild<platform::Canvas>("Canvas");
    auto* fit = camera->AddChild<MahjongCameraSetting>("MahjongCameraSetting");
    fit->camera = camera;
    fit->canvas = canvas;
    fit->default_size = 0.5f;
    h.Step();
    EXPECT_NEAR(camera->orthographicSize, 0.609375f, 1e-4);
    fit->OnDragBegin();
    fit->OnDragging({600, 800});
    h.Step();
    EXPECT_NEAR(camera->orthographicSize, 0.609375f * 0.6f, 1e-4);
    EXPECT_NEAR(camera->LocalTransform().position.x, -0.12f, 1e-4);
    fit->OnDragEnd();
    h.Step();
    EXPECT_NEAR(fit->drag.x, 240.0f * 5 / 6, 0.01);
    h.Step(120);
    EXPECT_NEAR(camera->orthographicSize, 0.609375f, 1e-3);
}

}  // namespace
}  // namespace morvane
