/*
 * Draws small quads with the software renderer and checks the pixels read back from its target,
 * then calls Shade directly to check single colours. Quad turns a screen rectangle into two
 * triangles, and BeginFrame sets the size and background before each drawing. The last test needs
 * no expected colours of its own: it draws one scene twice, with and without a material, and
 * compares the two pixel buffers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Renderer.h"

namespace platform {
namespace {

// Screen y grows downwards while v grows upwards, so the top corners carry v = 1. Both triangles
// contain the tl-br diagonal, which makes it the place where a pixel could be drawn twice or
// missed.
std::vector<DrawVertex> Quad(float x, float y, float w, float h, Color c = Color::White()) {
    const DrawVertex tl{x, y, 0, 1, c}, tr{x + w, y, 1, 1, c}, br{x + w, y + h, 1, 0, c},
        bl{x, y + h, 0, 0, c};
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
    // 4 x 4 pixels. A gap along the diagonal would lower the count; a double draw would give 0.75
    // instead of 0.5 in the check above.
    EXPECT_EQ(covered, 16);

    // Columns 0 to 2 are inside the clip, so column 3 is the first one left out. Pixel (3, 5) was
    // grey in the first frame, so finding it black also shows that BeginFrame cleared the target.
    ClipRect clip{0, 0, 3, 8};
    r.BeginFrame(8, 8, Color::Black());
    r.DrawTriangles(Quad(0, 0, 8, 8), nullptr, nullptr, &clip);
    EXPECT_EQ(r.Target().At(2, 5), Texture::Pack(Color::White()));
    EXPECT_EQ(r.Target().At(3, 5), Texture::Pack(Color::Black()));
}

TEST(SoftwareRenderer, TexturesAreSampledRightSideUp) {
    Texture tex("t", 2, 2,
                {Texture::Pack({1, 0, 0, 1}), Texture::Pack({0, 1, 0, 1}), Texture::Pack({0, 0, 1, 1}),
                 Texture::Pack({1, 1, 1, 1})});
    SoftwareRenderer r;
    r.BeginFrame(4, 4, Color::Black());
    r.DrawTriangles(Quad(0, 0, 4, 4), &tex, nullptr, nullptr);
    // Each texel covers 2 x 2 pixels. The centre of pixel 0 is at u = 0.125, in the left texel,
    // and that of pixel 3 at 0.875, in the right one.
    EXPECT_EQ(r.Target().At(0, 0), tex.At(0, 0));  // top-left texel at the top-left of the screen
    EXPECT_EQ(r.Target().At(3, 0), tex.At(1, 0));
    EXPECT_EQ(r.Target().At(0, 3), tex.At(0, 1));
}

struct ShadeCase {
    const char* name;
    Shader shader;
    Color texel;
    Color vertex;
    float blend;
    Color expected;
};

TEST(SoftwareRenderer, ShaderFunctionsOnKnownPixels) {
    auto sub = std::make_shared<Texture>("sub", 1, 1, std::vector<uint32_t>{Texture::Pack({0, 0, 1, 1})});
    // Half-faded monochrome mixes red with its grey 0.299: 0.5 * 1 + 0.5 * 0.299 = 0.6495, and 0.5
    // * 0.299 = 0.1495 for the other channels. The vertex-driven case turns red into green, whose
    // grey is 0.587, and halves it to 0.2935. Cross-fade mixes the red texel with the blue of
    // `sub`.
    const ShadeCase cases[] = {
        {"unlit", Shader::Unlit, {0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 1}, 1, {0.2f, 0.4f, 0.6f, 1}},
        {"monochrome", Shader::Monochrome, {1, 0, 0, 1}, {1, 1, 1, 1}, 1, {0.299f, 0.299f, 0.299f, 1}},
        {"monochrome half faded",
         Shader::Monochrome,
         {1, 0, 0, 1},
         {1, 1, 1, 1},
         0.5f,
         {0.6495f, 0.1495f, 0.1495f, 1}},
        {"sepia", Shader::Sepia, {1, 1, 1, 0.5f}, {1, 1, 1, 1}, 1, {1, 1, 0.937f, 0.5f}},
        {"sepia not faded in", Shader::Sepia, {0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 1}, 0, {0.2f, 0.4f, 0.6f, 1}},
        {"hue 120", Shader::HueShift, {1, 0, 0, 1}, {1, 1, 1, 1}, 1, {0, 1, 0, 1}},
        // Vertex colour as hue, saturation, value, alpha: red turned a third to green, then greyed at half
        // value.
        {"hsv from the vertex",
         Shader::HueShift,
         {1, 0, 0, 1},
         {1.0f / 3, 0, 0.5f, 0.5f},
         1,
         {0.2935f, 0.2935f, 0.2935f, 0.5f}},
        {"cross-fade half", Shader::CrossFade, {1, 0, 0, 1}, {1, 1, 1, 1}, 0.5f, {0.5f, 0, 0.5f, 1}},
        {"shadow", Shader::ProjectedShadow, {0.3f, 0.9f, 0.1f, 0.5f}, {1, 1, 1, 1}, 1, {0, 0, 0, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Material m(c.shader);
        // Only the case with a white vertex gets its 120 degrees from the material. The other hue
        // case has vertex.r = 1/3, so its turn has to come from the vertex alone.
        m.SetFloat("_Hue", c.shader == Shader::HueShift && c.vertex.r == 1 ? 120 : 0);
        m.SetFloat("_Blend", c.blend);
        m.SetTexture("_SubTex", sub);
        // The shadow takes its colour from _Color and ignores the texel's; the alphas multiply,
        // 0.5 * 0.5 = 0.25.
        if (c.shader == Shader::ProjectedShadow) m.SetColor("_Color", {0, 0, 0, 0.5f});
        const Color out = SoftwareRenderer::Shade(&m, c.texel, c.vertex, 0.5f, 0.5f);
        EXPECT_NEAR(out.r, c.expected.r, 1e-3);
        EXPECT_NEAR(out.g, c.expected.g, 1e-3);
        EXPECT_NEAR(out.b, c.expected.b, 1e-3);
        EXPECT_NEAR(out.a, c.expected.a, 1e-3);
    }
    // The cutout keeps the tinted texel where its mask is opaque at (s, t) and clears it elsewhere.
    auto mask = std::make_shared<Texture>("mask", 2, 1);
    mask->Set(0, 0, Texture::Pack({1, 1, 1, 0}));
    mask->Set(1, 0, Texture::Pack({1, 1, 1, 1}));
    Material cutout(Shader::Cutout);
    cutout.SetTexture("_MaskTex", mask);
    // s = 0.75 is the centre of the opaque right mask texel, and 0.25 below that of the clear left
    // one. Both mask texels are white, so only their alpha can make the difference.
    const Color on = SoftwareRenderer::Shade(&cutout, {0.5f, 1, 1, 1}, {1, 0.5f, 1, 1}, 0, 0, 0.75f, 0.5f);
    EXPECT_NEAR(on.r, 0.5f, 1e-3);
    EXPECT_NEAR(on.g, 0.5f, 1e-3);
    EXPECT_NEAR(on.a, 1, 1e-3);
    EXPECT_NEAR(SoftwareRenderer::Shade(&cutout, {0.5f, 1, 1, 1}, {1, 1, 1, 1}, 0, 0, 0.25f, 0.5f).a, 0,
                1e-3);
}

TEST(SoftwareRenderer, FastPathsDrawWhatTheShaderPathDraws) {
    // The same scene through the fast paths (no material) and through the shader path (a cross-fade that
    // shows only its main texture): upright and turned quads, opaque and translucent, textured with
    // opaque, clear and half-clear texels.
    Texture tex("t", 5, 3);
    for (int i = 0; i < 15; ++i) {
        tex.Pixels()[i] = Texture::Pack({i / 15.0f, 1 - i / 15.0f, 0.3f,
                                         i % 3 == 0   ? 1.0f
                                         : i % 3 == 1 ? 0.0f
                                                      : 0.4f});
    }
    Material shaded(Shader::CrossFade);
    // At blend 0 the cross-fade leaves the main texture unchanged, so both paths should give the
    // same picture.
    shaded.SetFloat("_Blend", 0);
    auto draw = [&](const Material* m) {
        SoftwareRenderer r;
        r.BeginFrame(64, 64, {0.2f, 0.3f, 0.4f, 1});
        const Color colours[] = {
            Color::White(), {1, 0.5f, 0.2f, 1}, {1, 1, 1, 0.6f}, {0.3f, 0.9f, 0.5f, 0.3f}};
        for (int i = 0; i < 8; ++i) {
            // Quads 0 to 3 are upright, 4 to 7 turned by 2.8 to 4.9 radians. Centres move by less
            // than a quad's size, so neighbours overlap and blending builds up. Quad 7, centred at
            // (52, 47) with half side 16, also runs off the 64-pixel target.
            const float angle = i < 4 ? 0 : static_cast<float>(i) * 0.7f, cx = 10.0f + 6 * i,
                        cy = 12.0f + 5 * i;
            const float dx = std::cos(angle) * (9 + i), dy = std::sin(angle) * (9 + i);
            const Color c = colours[i % 4];
            const DrawVertex p0{cx - dx + dy, cy - dy - dx, 0, 1, c}, p1{cx + dx + dy, cy + dy - dx, 1, 1, c};
            const DrawVertex p2{cx + dx - dy, cy + dy + dx, 1, 0, c}, p3{cx - dx - dy, cy - dy + dx, 0, 0, c};
            r.DrawTriangles({p0, p1, p2, p0, p2, p3}, i % 2 ? &tex : nullptr, m, nullptr);
        }
        return r.Target().Pixels();
    };
    const auto fast = draw(nullptr), reference = draw(&shaded);
    ASSERT_EQ(fast.size(), reference.size());
    for (size_t i = 0; i < fast.size(); ++i) {
        // Compares the four 8-bit channels one by one, as ints because an unsigned difference
        // would wrap below zero. One step of rounding is allowed.
        for (int s = 0; s < 32; s += 8) {
            ASSERT_LE(std::abs(static_cast<int>((fast[i] >> s) & 0xff) -
                               static_cast<int>((reference[i] >> s) & 0xff)),
                      1)
                << "pixel " << i;
        }
    }
}

}  // namespace
}  // namespace platform
