#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/MeshObject.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Keeps every call it is given.
class RecordingRenderer : public Renderer {
public:
    struct Call {
        std::vector<DrawVertex> vertices;
        const Texture* texture;
        const Material* material;
        bool clipped;
        ClipRect clip;
    };
    void BeginFrame(int, int, Color) override { calls.clear(); }
    void DrawTriangles(const std::vector<DrawVertex>& vertices, const Texture* texture,
                       const Material* material, const ClipRect* clip) override {
        calls.push_back({vertices, texture, material, clip != nullptr, clip ? *clip : ClipRect{}});
    }
    void EndFrame() override {}
    std::vector<Call> calls;
};

// Glyphs 4 pixels wide and 10 high (ascent 8), one texture per character.
class BoxFont : public FontRasterizer {
public:
    const Glyph* GetGlyph(char32_t cp, int px) override {
        auto& g = glyphs_[{cp, px}];
        if (!g.bitmap) g = {std::make_shared<Texture>("g", 4, 10), 4, 0, 8};
        return &g;
    }
    int Ascent(int) override { return 8; }
    int LineHeight(int) override { return 10; }

private:
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

struct Bounds {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
};
Bounds BoundsOf(const std::vector<DrawVertex>& v) {
    Bounds b;
    for (const DrawVertex& p : v) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// A 100 x 100 screen drawn into a 100 x 100 frame; canvases at one unit per pixel.
class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() : h(60, ScreenInfo{100, 100, {0, 0, 100, 100}}), scene(h.GetRuntime(), out, &font) {}

    Canvas* AddCanvas() {
        Canvas* c = h.AddCanvas();
        c->referenceResolution = {100, 100};
        return c;
    }
    template <class T>
    T* AddWidget(SceneObject* parent, Rect2 r) {
        T* w = parent->AddChild<T>("w");
        w->Rect().anchorMin = w->Rect().anchorMax = {0, 0};
        w->Rect().pivot = {0, 0};
        w->Rect().anchoredPosition = {r.x, r.y};
        w->Rect().sizeDelta = {r.width, r.height};
        return w;
    }
    Camera* AddCamera() {
        auto* cam = h.Scene().AddChild<Camera>("Camera");
        cam->SetLocalPosition({0, 0, -10});
        cam->orthographicSize = 5;  // 0.1 world units per pixel, the origin at the frame's centre
        return cam;
    }
    void Render() { scene.Render(100, 100); }

    testing::UiHarness h;
    RecordingRenderer out;
    BoxFont font;
    SceneRenderer scene;
};

TEST_F(SceneRendererTest, WidgetsInTreeOrderWithGroupAlphaAndMaskClips) {
    Canvas* canvas = AddCanvas();
    auto* back = AddWidget<Image>(canvas, {0, 0, 100, 100});
    back->SetColor({1, 0, 0, 1});
    auto* group = AddWidget<CanvasGroup>(canvas, {0, 0, 100, 100});
    group->alpha = 0.5f;
    auto* mask = AddWidget<RectMask>(group, {10, 20, 30, 40});
    auto* inside = AddWidget<Image>(mask, {0, 0, 100, 100});
    inside->SetColor({0, 1, 0, 1});
    auto* hidden = AddWidget<Image>(mask, {0, 0, 10, 10});
    hidden->enabled = false;
    AddWidget<Image>(group, {0, 0, 10, 10})->SetActive(false);
    Render();

    ASSERT_EQ(out.calls.size(), 2u);
    // The back image covers the frame; screen y is up, frame y down.
    EXPECT_EQ(out.calls[0].vertices.size(), 6u);
    EXPECT_FALSE(out.calls[0].clipped);
    EXPECT_FLOAT_EQ(out.calls[0].vertices[0].color.a, 1);
    // The masked image is faded by the group and clipped to the mask's pixels.
    const auto& masked = out.calls[1];
    EXPECT_EQ(masked.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(masked.vertices[0].color.g, 1);
    EXPECT_FLOAT_EQ(masked.vertices[0].color.a, 0.5f);
    ASSERT_TRUE(masked.clipped);
    EXPECT_EQ(masked.clip.x, 10);
    EXPECT_EQ(masked.clip.y, 100 - 60);
    EXPECT_EQ(masked.clip.width, 30);
    EXPECT_EQ(masked.clip.height, 40);
}

TEST_F(SceneRendererTest, TextRunsTakeTheirColoursAndAlignment) {
    Canvas* canvas = AddCanvas();
    auto* text = AddWidget<Text>(canvas, {0, 0, 100, 100});
    text->SetText("<color=#FF0000FF>a</color>b");
    text->SetColor({0, 0, 1, 1});
    text->alignment = TextAnchor::MiddleCenter;
    text->fontSize = 10;
    Render();

    ASSERT_EQ(out.calls.size(), 2u);  // one texture per glyph
    EXPECT_FLOAT_EQ(out.calls[0].vertices[0].color.r, 1);
    EXPECT_FLOAT_EQ(out.calls[1].vertices[0].color.b, 1);
    // Default metrics: two half-em glyphs, 10 units together, centred.
    const Bounds a = BoundsOf(out.calls[0].vertices);
    EXPECT_FLOAT_EQ(a.x0, 45);
    const Bounds b = BoundsOf(out.calls[1].vertices);
    EXPECT_FLOAT_EQ(b.x0, 50);
    EXPECT_NEAR((a.y0 + a.y1) / 2, 50, 1.5);
}

TEST_F(SceneRendererTest, BoxesShowOnlyTheirFrontFacesFarthestFirst) {
    AddCamera();
    auto material = std::make_shared<Material>();
    const std::array<Rect2, 6> uv{};
    auto* flat = h.Scene().AddChild<MeshObject>("flat");
    flat->mesh = Mesh::Box({1, 1, 1}, uv);
    flat->material = material;
    auto* turned = h.Scene().AddChild<MeshObject>("turned");
    turned->mesh = Mesh::Box({1, 1, 1}, uv);
    turned->material = std::make_shared<Material>();
    turned->SetLocalPosition({2, 0, 3});  // farther away
    turned->SetLocalRotation({30, 40, 0});
    Render();

    ASSERT_EQ(out.calls.size(), 2u);
    // The farther, turned box first: three faces of two triangles.
    EXPECT_EQ(out.calls[0].material, turned->material.get());
    EXPECT_EQ(out.calls[0].vertices.size(), 3u * 6);
    // The box seen face on: only its front face (its sides are edge on).
    const Bounds b = BoundsOf(out.calls[1].vertices);
    EXPECT_EQ(out.calls[1].vertices.size(), 6u);
    EXPECT_FLOAT_EQ(b.x0, 45);
    EXPECT_FLOAT_EQ(b.x1, 55);

    // A higher sorting order draws in front whatever the distance.
    flat->sortingOrder = -1;
    Render();
    EXPECT_EQ(out.calls[0].material, material.get());
}

TEST_F(SceneRendererTest, WorldContentBeforeOverlaysAndSpritesAtTheirPivot) {
    AddCamera();
    Canvas* canvas = AddCanvas();
    AddWidget<Image>(canvas, {0, 0, 10, 10});
    auto* sr = h.Scene().AddChild<SpriteRenderer>("sprite");
    sr->sprite = Sprite::Whole(std::make_shared<Texture>("s", 20, 10));
    sr->sprite->pixelsPerUnit = 10;
    sr->sprite->pivot = {0, 0};
    sr->flipX = true;
    Render();

    ASSERT_EQ(out.calls.size(), 2u);
    EXPECT_EQ(out.calls[0].texture, sr->sprite->texture.get());
    // 2 x 1 world units from the pivot at the origin, mirrored to the left: 20 x 10 pixels.
    const Bounds b = BoundsOf(out.calls[0].vertices);
    EXPECT_FLOAT_EQ(b.x0, 30);
    EXPECT_FLOAT_EQ(b.x1, 50);
    EXPECT_FLOAT_EQ(b.y0, 40);
    EXPECT_FLOAT_EQ(b.y1, 50);
}

TEST_F(SceneRendererTest, ProjectedShadowsFallAlongTheLightOntoThePlane) {
    AddCamera();
    // Light along (1, 0, 1), plane z = 1, handed over as the planar projection (P . L) I - L P^T.
    const float light[4] = {1, 0, 1, 0};
    const float n = std::sqrt(2.0f);
    const float plane[4] = {0, 0, 1 / n, -1 / n};
    float d = 0;
    for (int i = 0; i < 4; ++i) d += plane[i] * light[i];
    std::array<float, 16> m{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m[r * 4 + c] = (r == c ? d : 0) - light[r] * plane[c];
    }
    auto shadow = std::make_shared<Material>(Shader::ProjectedShadow);
    shadow->SetMatrix("_ProjectMatrix", m);
    auto* quad = h.Scene().AddChild<MeshObject>("shadow");
    quad->mesh = Mesh::Quad({1, 1});
    quad->material = shadow;
    Render();

    ASSERT_EQ(out.calls.size(), 1u);
    // The quad at z = 0 moves one unit along +x to reach z = 1: x from 0.5 to 1.5 world units.
    const Bounds b = BoundsOf(out.calls[0].vertices);
    EXPECT_NEAR(b.x0, 55, 1e-3);
    EXPECT_NEAR(b.x1, 65, 1e-3);
    EXPECT_NEAR(b.y0, 45, 1e-3);
}

}  // namespace
}  // namespace platform
