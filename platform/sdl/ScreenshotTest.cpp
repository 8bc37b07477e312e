// Small widget trees and table objects rendered offscreen and compared with pictures checked in under
// testdata/. Run with ZEP52_UPDATE_SCREENSHOTS=1 to write the pictures anew, then look at every one
// before checking it in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/FontRasterizerMetrics.h"
#include "platform/render/MeshObject.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/ScreenshotCheck.h"
#include "platform/sdl/SdlFont.h"
#include "platform/sdl/SdlPictures.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// The screen, the canvas's reference resolution and the rendered frame share this side. Changing
// it makes the size check in ExpectScreenshot fail until every picture is written anew.
constexpr int kSize = 160;

// A picture made of four coloured quarters with a white cross, so flips and offsets show.
std::shared_ptr<Texture> Quarters(int w, int h) {
    auto tex = std::make_shared<Texture>("quarters", w, h);
    const Color colours[4] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.7f, 0.2f, 1}, {0.2f, 0.3f, 0.9f, 1}, {0.9f, 0.8f, 0.1f, 1}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Doubling avoids a rounded centre. For w = 32 only x = 16 passes, so the bar is one
            // pixel wide; an odd w = 33 passes both 16 and 17.
            const bool cross = std::abs(2 * x - w) < 2 || std::abs(2 * y - h) < 2;
            // The right half adds 1 and the upper half of the y range adds 2. In a 32 x 24
            // picture, (20, 5) gives 1 and (20, 15) gives 3.
            const int q = (x >= w / 2 ? 1 : 0) + (y >= h / 2 ? 2 : 0);
            tex->Set(x, y, Texture::Pack(cross ? Color::White() : colours[q]));
        }
    }
    return tex;
}

// A 24 x 24 frame picture: a dark 8-pixel border with lighter corners around a pale centre.
std::shared_ptr<Sprite> Frame() {
    auto tex = std::make_shared<Texture>("frame", 24, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool edgeX = x < 8 || x >= 16, edgeY = y < 8 || y >= 16;
            const Color c = edgeX && edgeY   ? Color{0.9f, 0.5f, 0.1f, 1}
                            : edgeX || edgeY ? Color{0.3f, 0.2f, 0.1f, 1}
                                             : Color{0.95f, 0.9f, 0.8f, 1};
            tex->Set(x, y, Texture::Pack(c));
        }
    }
    auto sprite = Sprite::Whole(tex);
    // Equal to the painted border, so the slices meet exactly where the colours change and a
    // misplaced cut shows as a stray colour.
    for (float& b : sprite->border) b = 8;
    return sprite;
}

// GoogleTest builds a new fixture for each test, so every picture starts from an empty canvas and
// its own renderer.
class Screenshot : public ::testing::Test {
protected:
    Screenshot() : h(60, ScreenInfo{kSize, kSize, {0, 0, kSize, kSize}}) {
        frame_.Scene().clearColor = {0.1f, 0.1f, 0.12f, 1};
        canvas = h.AddCanvas();
        canvas->referenceResolution = {kSize, kSize};
    }

    // Anchors and pivot all sit at zero, so r is written straight in as an offset from the
    // parent's zero corner and a size.
    template <class T>
    T* Add(SceneObject* parent, Rect2 r, const std::string& name = "w") {
        T* w = parent->AddChild<T>(name);
        w->Rect().anchorMin = w->Rect().anchorMax = w->Rect().pivot = {0, 0};
        w->Rect().anchoredPosition = {r.x, r.y};
        w->Rect().sizeDelta = {r.width, r.height};
        return w;
    }

    // Lays out and renders one frame, then compares it with testdata/<name>.png.
    void Expect(const std::string& name) {
        h.Step();
        frame_.Expect(kSize, kSize, std::filesystem::path(ZEP52_SCREENSHOT_DIR) / (name + ".png"));
    }

    testing::UiHarness h;
    Canvas* canvas = nullptr;
    // Declared after h because it is built from h's runtime; it is therefore destroyed first,
    // while that runtime still exists.
    testing::SoftwareFrame frame_{h.GetRuntime()};
};

TEST_F(Screenshot, Image) {
    auto* image = Add<Image>(canvas, {20, 30, 120, 90});
    image->SetSprite(Sprite::Whole(Quarters(32, 24)));
    // A half-transparent tinted copy over the corner, and a radial fill.
    auto* tinted = Add<Image>(canvas, {90, 90, 60, 60});
    tinted->SetSprite(image->GetSprite());
    tinted->SetColor({1, 1, 1, 0.5f});
    auto* filled = Add<Image>(canvas, {10, 110, 40, 40});
    filled->type = Image::Type::Filled;
    filled->fillMethod = Image::FillMethod::Radial360;
    // 0.7 of a full turn is 252 degrees, which does not end on a quarter-turn mark.
    filled->SetFillAmount(0.7f);
    Expect("image");
}

TEST_F(Screenshot, NineSlicedPanel) {
    auto* panel = Add<Image>(canvas, {10, 40, 140, 80});
    panel->SetSprite(Frame());
    panel->type = Image::Type::Sliced;
    // The side borders need 8 + 8 = 16 but the width is 12, while the height of 24 has room for
    // both of its borders, so only one direction is too tight.
    auto* small = Add<Image>(canvas, {10, 10, 12, 24});  // smaller than its borders
    small->SetSprite(panel->GetSprite());
    small->type = Image::Type::Sliced;
    // Without its side borders the strip is 94 wide, which is 11 centre tiles of 8 with 6 left
    // over, so a partial tile has to be handled.
    auto* tiled = Add<Image>(canvas, {40, 130, 110, 24});
    tiled->SetSprite(panel->GetSprite());
    tiled->type = Image::Type::Tiled;
    Expect("nine_sliced_panel");
}

TEST_F(Screenshot, JapaneseText) {
    // Stops here when the font file cannot be opened, instead of reporting a puzzling pixel
    // difference later.
    ASSERT_TRUE(frame_.HasFont());
    auto* title = Add<Text>(canvas, {5, 100, 150, 50});
    title->SetText("麻雀で<color=#FF6060FF>ロン</color>！");
    title->fontSize = 24;
    title->alignment = TextAnchor::MiddleCenter;
    auto* body = Add<Text>(canvas, {5, 10, 150, 80});
    // The 19 full-width characters alone take about 304 pixels at size 16, so the text cannot fit
    // on one line of 150.
    body->SetText("ババ抜きは四人で遊ぶカードゲームです。Old Maid");
    body->fontSize = 16;
    body->SetColor({0.8f, 0.9f, 1, 1});
    Expect("japanese_text");
}

TEST_F(Screenshot, MaskedScrollView) {
    ASSERT_TRUE(frame_.HasFont());
    auto* scroll = Add<ScrollRect>(canvas, {20, 20, 120, 120}, "Scroll");
    auto* viewport = Add<RectMask>(scroll, {0, 0, 120, 120}, "Viewport");
    auto* back = Add<Image>(viewport, {0, 0, 120, 120});
    back->SetColor({0.25f, 0.25f, 0.3f, 1});
    // The content is 300 tall in a viewport of 120; starting at -180 it spans -180 to 120, so its
    // far edge meets the viewport's.
    auto* content = Add<SceneObject>(viewport, {0, -180, 120, 300}, "Content");
    for (int i = 0; i < 6; ++i) {
        auto* row = Add<Image>(content, {5, 5 + 50.0f * i, 110, 44});
        row->SetColor({0.3f + 0.1f * i, 0.5f, 0.9f - 0.1f * i, 1});
        auto* label = Add<Text>(row, {0, 0, 110, 44});
        label->SetText("項目 " + std::to_string(6 - i));
        label->fontSize = 18;
        label->alignment = TextAnchor::MiddleCenter;
    }
    scroll->content = content->RefAs<SceneObject>();
    scroll->viewport = viewport->RefAs<SceneObject>();
    // Without inertia, the second Step, inside Expect, has no leftover motion to add to the
    // position set below.
    scroll->inertia = false;
    h.Step();
    // Half of the 180 units of overflow is 90, so content from 90 to 210 is visible: two whole
    // rows, with a cut row at either end that shows the mask working.
    scroll->SetVerticalNormalizedPosition(0.5f);
    Expect("masked_scroll_view");
}

TEST_F(Screenshot, RotatedTileUnderTheOrthographicCamera) {
    auto* camera = h.Scene().AddChild<Camera>("Camera");
    camera->SetLocalPosition({0, 0, -10});
    // An orthographic view does not shrink with distance, so this value sets the scale and the
    // camera's distance of 10 does not.
    camera->orthographicSize = 2;
    auto material = std::make_shared<Material>();
    material->SetTexture("_MainTex", Quarters(32, 32));
    // The face shows the whole picture; the other sides a sliver of one quarter.
    const Rect2 face{0, 0, 1, 1}, side{0.1f, 0.1f, 0.05f, 0.05f}, top{0.6f, 0.6f, 0.05f, 0.05f};
    auto* tile = h.Scene().AddChild<MeshObject>("Tile");
    // On the 32-pixel picture, side spans pixels 3.2 to 4.8 and top 19.2 to 20.8, both clear of
    // the cross at 16, so those faces come out in one flat colour.
    tile->mesh = Mesh::Box({1.5f, 2, 0.8f}, {side, side, top, top, side, face});
    tile->material = material;
    tile->SetLocalRotation({-25, 35, 10});
    Expect("rotated_tile");
}

}  // namespace
}  // namespace platform
