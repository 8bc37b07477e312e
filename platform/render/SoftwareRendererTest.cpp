#include <gtest/gtest.h>

#include "platform/render/Renderer.h"

namespace platform {
namespace {

std::vector<DrawVertex> Quad(float x, float y, float w, float h, Color c = Color::White()) {
    const DrawVertex tl{x, y, 0, 1, c}, tr{x + w, y, 1, 1, c}, br{x + w, y + h, 1, 0, c}, bl{x, y + h, 0, 0, c};
    return {tl, tr, br, tl, br, bl};
}

TEST(SoftwareRenderer, QuadsCoverTheirPixelsOnceAndClip) {
    SoftwareRenderer r;
    r.BeginFrame(8, 8, Color::Black());
    // Half-transparent white over black: a pixel drawn twice would come out brighter.
    r.DrawTriangles(Quad(2, 2, 4, 4, {1, 1, 1, 0.5f}), nullptr, nullptr, nullptr);
    int covered = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Color c = Texture::Unpack(r.Target().At(x, y));
            if (c.r > 0) {
                ++covered;
                EXPECT_NEAR(c.r, 0.5f, 0.01f) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(covered, 16);

    ClipRect clip{0, 0, 3, 8};
    r.BeginFrame(8, 8, Color::Black());
    r.DrawTriangles(Quad(0, 0, 8, 8), nullptr, nullptr, &clip);
    EXPECT_EQ(r.Target().At(2, 5), Texture::Pack(Color::White()));
    EXPECT_EQ(r.Target().At(3, 5), Texture::Pack(Color::Black()));
}

TEST(SoftwareRenderer, TexturesAreSampledRightSideUp) {
    Texture tex("t", 2, 2, {Texture::Pack({1, 0, 0, 1}), Texture::Pack({0, 1, 0, 1}), Texture::Pack({0, 0, 1, 1}),
                            Texture::Pack({1, 1, 1, 1})});
    SoftwareRenderer r;
    r.BeginFrame(4, 4, Color::Black());
    r.DrawTriangles(Quad(0, 0, 4, 4), &tex, nullptr, nullptr);
    EXPECT_EQ(r.Target().At(0, 0), tex.At(0, 0));  // top-left texel at the top-left of the screen
    EXPECT_EQ(r.Target().At(3, 0), tex.At(1, 0));
    EXPECT_EQ(r.Target().At(0, 3), tex.At(0, 1));
}

struct ShadeCase {
    const char* name;
    Shader shader;
    Color texel;
    Color expected;
};

TEST(SoftwareRenderer, ShaderFunctionsOnKnownPixels) {
    auto sub = std::make_shared<Texture>("sub", 1, 1, std::vector<uint32_t>{Texture::Pack({0, 0, 1, 1})});
    const ShadeCase cases[] = {
        {"unlit", Shader::Unlit, {0.2f, 0.4f, 0.6f, 1}, {0.2f, 0.4f, 0.6f, 1}},
        {"monochrome", Shader::Monochrome, {1, 0, 0, 1}, {0.299f, 0.299f, 0.299f, 1}},
        {"sepia", Shader::Sepia, {1, 1, 1, 0.5f}, {1, 1, 0.937f, 0.5f}},
        {"hue 120", Shader::HueShift, {1, 0, 0, 1}, {0, 1, 0, 1}},
        {"cross-fade half", Shader::CrossFade, {1, 0, 0, 1}, {0.5f, 0, 0.5f, 1}},
        {"shadow", Shader::ProjectedShadow, {0.3f, 0.9f, 0.1f, 0.5f}, {0, 0, 0, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Material m(c.shader);
        m.SetFloat("_Hue", 120);
        m.SetFloat("_Blend", 0.5f);
        m.SetTexture("_SubTex", sub);
        if (c.shader == Shader::ProjectedShadow) m.SetColor("_Color", {0, 0, 0, 0.5f});
        const Color out = SoftwareRenderer::Shade(&m, c.texel, Color::White(), 0.5f, 0.5f);
        EXPECT_NEAR(out.r, c.expected.r, 1e-3);
        EXPECT_NEAR(out.g, c.expected.g, 1e-3);
        EXPECT_NEAR(out.b, c.expected.b, 1e-3);
        EXPECT_NEAR(out.a, c.expected.a, 1e-3);
    }
}

}  // namespace
}  // namespace platform
