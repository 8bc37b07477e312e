#include "mahjong/match/views/Pai3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mahjong/match/views/PaiShadow.h"
#include "mahjong/rules/MahjongConst.h"
#include "platform/testing/Harness.h"

namespace morvane::mahjong {
namespace {

constexpr int kRed = MahjongConst::AKAHAI_BIT;

TEST(Pai3d, EveryCodeFindsItsAtlasCell) {
    const struct {
        int code, cell;
    } cases[] = {
        {0x01, 0},
        {0x09, 8},
        {0x05 | kRed, 9},
        {0x11, 10},
        {0x15, 14},
        {0x15 | kRed, 19},
        {0x29, 28},
        {0x25 | kRed, 29},
        {0x31, 30},
        {0x37, 36},
        // The hidden tile falls among the honours, on a cell that holds no face.
        {MahjongConst::UNKNOWN_HAI, 44},
        // The called and drawn flags do not move the face.
        {0x13 | MahjongConst::NAKARE_BIT | MahjongConst::TSUMOGIRI_BIT, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(Pai3d::AtlasCell(c.code), c.cell) << std::hex << c.code;
}

class Pai3dTest : public ::testing::Test {
protected:
    Pai3dTest() {
        auto atlas = std::make_shared<platform::Texture>("atlas", 8, 8);
        materials = PaiMaterials::Make(atlas);
        pai = h.Scene().AddChild<Pai3d>("pai");
        pai->Setup(materials);
    }

    // The face's lowest u and v, from the body's texture coordinates.
    std::pair<float, float> FaceCorner() const {
        float u = 2, v = 2;
        for (size_t i = 0; i < pai->original_uv.size(); ++i) {
            if (pai->original_uv[i][1] < 0.875f) continue;
            u = std::min(u, pai->meshRenderer->mesh.vertices[i].u);
            v = std::min(v, pai->meshRenderer->mesh.vertices[i].v);
        }
        return {u, v};
    }

    platform::testing::Harness h;
    PaiMaterials materials;
    Pai3d* pai = nullptr;
};

// The face is rewritten only when the code changes, and only the face: the back and sides keep theirs.
TEST_F(Pai3dTest, TheFaceMovesToTheCellOfTheNewCodeOnly) {
    pai->haiId = 0x15 | kRed;
    pai->UpdateUV();
    auto [u, v] = FaceCorner();
    // Cell 19: column 3, row 2 from the top.
    EXPECT_NEAR(u, 3 * 0.125f, 0.01f);
    EXPECT_NEAR(v, 1 - 3 * 0.125f, 0.01f);
    // The same code again leaves the mesh alone, even a mesh changed behind the tile's back.
    pai->meshRenderer->mesh.vertices[0].u = 7;
    pai->UpdateUV();
    EXPECT_EQ(pai->meshRenderer->mesh.vertices[0].u, 7);
    pai->haiId = 0x15;
    pai->UpdateUV();
    std::tie(u, v) = FaceCorner();
    // Cell 14: column 6, row 1.
    EXPECT_NEAR(u, 6 * 0.125f, 0.01f);
    EXPECT_NEAR(v, 1 - 2 * 0.125f, 0.01f);
    for (size_t i = 0; i < pai->original_uv.size(); ++i) {
        if (pai->original_uv[i][1] >= 0.875f) continue;
        EXPECT_EQ(pai->meshRenderer->mesh.vertices[i].u, pai->original_uv[i][0]);
        EXPECT_EQ(pai->meshRenderer->mesh.vertices[i].v, pai->original_uv[i][1]);
    }
}

// Face up the face looks at the camera (-z) with its top up the screen; face down it looks away; a
// sideways tile lies with its top to the left.
TEST_F(Pai3dTest, TheOrientationsTurnTheFace) {
    auto faceNormalAndTop = [&](platform::Vec3 rotation) {
        const platform::Affine r = platform::Affine::FromTransform({}, rotation, {1, 1, 1});
        return std::pair{r.ApplyVector({0, -1, 0}), r.ApplyVector({0, 0, 1})};
    };
    const struct {
        platform::Vec3 rotation;
        platform::Vec3 normal, top;
    } cases[] = {
        {Pai3d::qOmote, {0, 0, -1}, {0, 1, 0}},
        {Pai3d::qUra, {0, 0, 1}, {0, 1, 0}},
        {Pai3d::qNaki, {0, 0, -1}, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto [n, top] = faceNormalAndTop(c.rotation);
        EXPECT_NEAR(n.x, c.normal.x, 1e-5);
        EXPECT_NEAR(n.y, c.normal.y, 1e-5);
        EXPECT_NEAR(n.z, c.normal.z, 1e-5);
        EXPECT_NEAR(top.x, c.top.x, 1e-5);
        EXPECT_NEAR(top.y, c.top.y, 1e-5);
    }
    // The face reads upright face up: u grows to the right of the screen and v upwards.
    const platform::Affine up = platform::Affine::FromTransform({}, Pai3d::qOmote, {1, 1, 1});
    const auto& vs = pai->meshRenderer->mesh.vertices;
    for (size_t a = 0; a < 4; ++a) {
        for (size_t b = 0; b < 4; ++b) {
            const platform::Vec3 pa = up.Apply(vs[a].position), pb = up.Apply(vs[b].position);
            if (pa.x < pb.x - 1e-4f) {
                EXPECT_LT(vs[a].u, vs[b].u);
            }
            if (pa.y < pb.y - 1e-4f) {
                EXPECT_LT(vs[a].v, vs[b].v);
            }
        }
    }
    pai->naki = true;
    pai->UpdateUV();
    EXPECT_EQ(pai->pai_body->LocalTransform().rotation, Pai3d::qNaki);
    pai->naki = false;
    pai->ura = true;
    pai->UpdateUV();
    EXPECT_EQ(pai->pai_body->LocalTransform().rotation, Pai3d::qUra);
}

TEST_F(Pai3dTest, ABlinkingTileSwapsItsStateEveryHalfSecond) {
    pai->haiId = 0x11;
    pai->blink = true;
    pai->UpdateUV();
    std::vector<bool> dark;
    // Sampled at 0.25 s, 0.75 s, ... of the cycle.
    for (int quarter = 1; quarter < 24; quarter += 2) {
        h.Advance(quarter == 1 ? 0.25 : 0.5);
        dark.push_back(pai->BodyMaterial() == materials.dark.get());
    }
    const std::vector<bool> expected{false, true, false, true, false, true,
                                     false, true, false, true, false, true};
    EXPECT_EQ(dark, expected);
    // Without the blink a dark dora tile takes the dora pair's darkened material.
    pai->dark = true;
    pai->dora = true;
    pai->blink = false;
    pai->UpdateMaterial();
    EXPECT_EQ(pai->BodyMaterial(), materials.doraDark.get());
    EXPECT_EQ(pai->blinkTimer, 0);
}

TEST_F(Pai3dTest, ACalledTileKeepsItsMaterialWhateverElseItIs) {
    pai->nakare = true;
    for (bool dora : {false, true}) {
        for (bool dark : {false, true}) {
            pai->dora = dora;
            pai->dark = dark;
            pai->blink = dora;
            pai->UpdateUV();
            h.Advance(0.6);
            EXPECT_EQ(pai->BodyMaterial(), materials.nakare.get()) << dora << dark;
        }
    }
    pai->shadow = pai->kuikae = true;
    pai->UpdateMaterial();
    EXPECT_TRUE(pai->pai_shadow->ActiveSelf());
    EXPECT_TRUE(pai->icon_kuikae->ActiveSelf());
}

TEST_F(Pai3dTest, AnimationsRestartAndLeaveTheBodyInPlace) {
    pai->PlaySutehaiAnim(true);
    EXPECT_EQ(pai->CurrentAnim(), "pai_reach");
    EXPECT_NE(pai->pai_body->LocalTransform().position, (platform::Vec3{0, 0, 0}));
    h.Advance(0.1);
    pai->PlaySutehaiAnim(false);
    EXPECT_EQ(pai->CurrentAnim(), "pai_sutehai");
    h.Advance(1);
    EXPECT_EQ(pai->CurrentAnim(), "");
    EXPECT_EQ(pai->pai_body->LocalTransform().position, (platform::Vec3{0, 0, 0}));
    pai->PlayTsumoAnim();
    pai->StopAnim();
    EXPECT_EQ(pai->pai_body->LocalTransform().position, (platform::Vec3{0, 0, 0}));
}

// The shadow matrix takes a point along the light onto the receiving plane.
TEST(PaiShadow, APointIsProjectedAlongTheLightOntoThePlane) {
    using V4 = std::array<float, 4>;
    const struct {
        V4 plane, light;
    } cases[] = {
        {{0, 0, 1, 0.5f}, {0, 0, 1, 0}},
        {{0, 0, 1, 0.5f}, {0.3f, -0.2f, 1, 0}},
        {{0, 0.57f, 0.82f, -0.1f}, {-0.4f, 0.5f, 1, 0}},
        // A plane given unscaled, and a light at a point.
        {{0, 0, 4, -2}, {0.1f, 0.2f, -3, 1}},
    };
    const V4 points[] = {{0, 0, 0, 1}, {0.3f, -0.2f, -0.05f, 1}, {-1, 2, 0.7f, 1}};
    for (const auto& c : cases) {
        const auto m = PaiShadow::Matrix(c.plane, c.light);
        float length = 0;
        for (float k : c.plane) length += k * k;
        length = std::sqrt(length);
        for (const V4& x : points) {
            V4 out{};
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k < 4; ++k) out[r] += m[r * 4 + k] * x[k];
            }
            ASSERT_GT(std::fabs(out[3]), 1e-6f);
            const V4 p{out[0] / out[3], out[1] / out[3], out[2] / out[3], 1};
            float side = 0;
            for (int k = 0; k < 4; ++k) side += c.plane[k] / length * p[k];
            EXPECT_NEAR(side, 0, 1e-5);
            // The point moved along the light's direction (towards the light's point for a point light).
            const V4 dir =
                c.light[3] == 0 ? c.light : V4{c.light[0] - x[0], c.light[1] - x[1], c.light[2] - x[2], 0};
            const float mx = p[0] - x[0], my = p[1] - x[1], mz = p[2] - x[2];
            const float cx = my * dir[2] - mz * dir[1], cy = mz * dir[0] - mx * dir[2],
                        cz = mx * dir[1] - my * dir[0];
            EXPECT_NEAR(cx * cx + cy * cy + cz * cz, 0, 1e-6);
        }
    }
    // A plane of no length gives the matrix of the zero plane: nothing is thrown anywhere.
    const auto zero = PaiShadow::Matrix({0, 0, 0, 0}, {0, 0, 1, 0});
    for (float k : zero) EXPECT_EQ(k, 0);
}

TEST(PaiShadow, HandsItsMaterialTheProjectionEveryFrame) {
    platform::testing::Harness h;
    auto* shadow = h.Scene().AddChild<PaiShadow>("shadow");
    shadow->material = std::make_shared<platform::Material>(platform::Shader::ProjectedShadow);
    shadow->plane = {0, 0, 2, 1};
    h.Step();
    EXPECT_EQ(shadow->material->GetMatrix("_ProjectMatrix"),
              PaiShadow::Matrix(shadow->plane, shadow->posLight));
    EXPECT_EQ(shadow->material->GetColor("_Color").a, 0.25f);
}

}  // namespace
}  // namespace morvane::mahjong
