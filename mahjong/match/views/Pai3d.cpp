#include "mahjong/match/views/Pai3d.h"

#include <algorithm>
#include <cmath>

#include "mahjong/rules/MahjongConst.h"
#include "platform/runtime/Runtime.h"

namespace morvane::mahjong {
namespace {

constexpr float kCell = 1.0f / Pai3d::kAtlasColumns;
// Texture coordinates stay this far inside their cell, so the nearest texel never comes from the next.
constexpr float kInset = 0.004f;

struct Corner {
    platform::Vec3 p;
    float u, v;
};

platform::Vec3 Sub(platform::Vec3 a, platform::Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Adds a quad whose front is towards `outward`, whichever way its corners run.
void AddQuad(platform::Mesh& mesh, std::array<Corner, 4> c, platform::Vec3 outward) {
    const platform::Vec3 e1 = Sub(c[1].p, c[0].p), e2 = Sub(c[2].p, c[0].p);
    const platform::Vec3 n{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x};
    if (n.x * outward.x + n.y * outward.y + n.z * outward.z < 0) std::swap(c[1], c[3]);
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (const Corner& k : c) mesh.vertices.push_back({k.p, k.u, k.v, platform::Color::White()});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// A cell's texture rect: left u and bottom v.
void CellOrigin(int cell, float& u, float& v) {
    u = static_cast<float>(cell % Pai3d::kAtlasColumns) * kCell;
    v = 1 - static_cast<float>(cell / Pai3d::kAtlasColumns + 1) * kCell;
}

// Straight, then slowing to its place.
float EaseOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}

struct Clip {
    const char* name;
    float length;
    // The body's offset from its place at the clip's start.
    platform::Vec3 from;
};
// A discard slides in from its owner's side, a riichi discard a little slower; a dealt tile drops onto
// the row and a drawn tile comes down from above.
constexpr Clip kClips[] = {
    {"pai_sutehai", 0.15f, {0, -0.03f, -0.02f}},
    {"pai_reach", 0.3f, {0, -0.04f, -0.03f}},
    {"pai_haipai", 0.12f, {0, 0, -0.03f}},
    {"pai_tsumo", 0.15f, {0, 0.03f, -0.01f}},
};

const Clip* FindClip(const std::string& name) {
    for (const Clip& c : kClips) {
        if (name == c.name) return &c;
    }
    return nullptr;
}

}  // namespace

PaiMaterials PaiMaterials::Make(std::shared_ptr<platform::Texture> atlas) {
    auto face = [&atlas](platform::Color tint) {
        auto m = std::make_shared<platform::Material>(platform::Shader::Unlit);
        m->SetTexture("_MainTex", atlas);
        m->SetColor("_Color", tint);
        return m;
    };
    PaiMaterials m;
    m.normal = face({1, 1, 1, 1});
    // Dora glow warm; darkened tiles lose a quarter of their light; a called discard turns grey-blue.
    m.dora = face({1, 0.93f, 0.6f, 1});
    m.doraDark = face({0.72f, 0.67f, 0.43f, 1});
    m.dark = face({0.72f, 0.72f, 0.72f, 1});
    m.nakare = face({0.62f, 0.68f, 0.8f, 1});
    m.shadow = std::make_shared<platform::Material>(platform::Shader::ProjectedShadow);
    m.shadow->SetTexture("_MainTex", atlas);
    m.mark = std::make_shared<platform::Material>(platform::Shader::Unlit);
    m.mark->SetColor("_Color", {0.85f, 0.15f, 0.2f, 1});
    m.guide = std::make_shared<platform::Material>(platform::Shader::Unlit);
    m.guide->SetColor("_Color", {1, 0.8f, 0.1f, 1});
    return m;
}

int Pai3d::AtlasCell(int haiId) {
    const int n = haiId & 0xF;
    const bool red = (haiId & MahjongConst::AKAHAI_BIT) != 0;
    switch (haiId & 0x30) {
        case 0x00:
            return red ? 9 : n - 1;
        case 0x10:
            return red ? 19 : n + 9;
        case 0x20:
            return red ? 29 : n + 19;
        default:
            return n + 29;
    }
}

platform::Mesh Pai3d::BodyMesh() {
    const float hx = kWidth / 2, hy = kThickness / 2, hz = kLength / 2;
    platform::Mesh mesh;
    // The face on -y, read upright face up: u grows towards -x and v towards +z (see qOmote).
    auto faceU = [&](float x) { return kInset + (kCell - 2 * kInset) * (0.5f - x / (2 * hx)); };
    auto faceV = [&](float z) { return 1 - kCell + kInset + (kCell - 2 * kInset) * (0.5f + z / (2 * hz)); };
    std::array<Corner, 4> face;
    int k = 0;
    for (auto [x, z] : {std::pair{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}})
        face[k++] = {{x, -hy, z}, faceU(x), faceV(z)};
    AddQuad(mesh, face, {0, -1, 0});
    float bu, bv;
    CellOrigin(kBackCell, bu, bv);
    std::array<Corner, 4> back;
    k = 0;
    for (auto [x, z] : {std::pair{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}) {
        back[k++] = {{x, hy, z},
                     bu + kInset + (kCell - 2 * kInset) * (0.5f + x / (2 * hx)),
                     bv + kInset + (kCell - 2 * kInset) * (0.5f + z / (2 * hz))};
    }
    AddQuad(mesh, back, {0, 1, 0});
    // The sides: ivory on the face's half and the back's colour on the other, so v follows y.
    float su, sv;
    CellOrigin(kSideCell, su, sv);
    auto sideV = [&](float y) { return sv + kInset + (kCell - 2 * kInset) * (0.5f - y / (2 * hy)); };
    // Across a side u spans the cell, so the cell's frame outlines every side.
    auto sideU = [&](float t) { return su + kInset + (kCell - 2 * kInset) * (0.5f + t); };
    for (float sx : {-1.0f, 1.0f}) {
        std::array<Corner, 4> side;
        k = 0;
        for (auto [y, z] : {std::pair{-hy, -hz}, {hy, -hz}, {hy, hz}, {-hy, hz}})
            side[k++] = {{sx * hx, y, z}, sideU(z / (2 * hz)), sideV(y)};
        AddQuad(mesh, side, {sx, 0, 0});
    }
    for (float sz : {-1.0f, 1.0f}) {
        std::array<Corner, 4> side;
        k = 0;
        for (auto [x, y] : {std::pair{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}})
            side[k++] = {{x, y, sz * hz}, sideU(x / (2 * hx)), sideV(y)};
        AddQuad(mesh, side, {0, 0, sz});
    }
    return mesh;
}

void Pai3d::Setup(const PaiMaterials& materials) {
    material_normal = materials.normal;
    material_dora = materials.dora;
    material_dora_dark = materials.doraDark;
    material_dark = materials.dark;
    material_nakare = materials.nakare;
    pai_body = AddChild<platform::MeshObject>("pai_body");
    pai_body->mesh = BodyMesh();
    pai_body->material = material_normal;
    meshRenderer = pai_body;
    original_uv.clear();
    for (const auto& v : pai_body->mesh.vertices) original_uv.push_back({v.u, v.v});
    custom_uv = original_uv;
    // The shadow is cast by the tile's upper face, so the light moves it off the tile's foot.
    pai_shadow = AddChild<platform::MeshObject>("pai_shadow");
    pai_shadow->mesh = platform::Mesh::Quad({kWidth, kLength}, {0.9f, 0.02f, 0.05f, 0.05f});
    pai_shadow->material = materials.shadow;
    pai_shadow->sortingOrder = -1;
    pai_shadow->SetLocalPosition({0, 0, -kThickness / 2});
    pai_shadow->SetActive(false);
    icon_kuikae = AddChild<platform::MeshObject>("icon_kuikae");
    icon_kuikae->mesh = platform::Mesh::Quad({kWidth * 0.7f, 0.006f});
    icon_kuikae->material = materials.mark;
    icon_kuikae->SetLocalPosition({0, -kLength / 2 - 0.008f, -kThickness / 2});
    icon_kuikae->SetActive(false);
    lastHaiId = -1;
}

void Pai3d::UpdateUV() {
    SetLocalRotation({0, 0, 0});
    if (pai_body) pai_body->SetLocalRotation(naki ? qNaki : ura ? qUra : qOmote);
    if (pai_shadow) pai_shadow->SetLocalRotation({0, 0, naki ? 90.0f : 0.0f});
    if (haiId != lastHaiId && meshRenderer) {
        const int cell = AtlasCell(haiId);
        const float du = static_cast<float>(cell % kAtlasColumns) * kCell;
        const float dv = static_cast<float>(cell / kAtlasColumns) * kCell;
        auto& vertices = meshRenderer->mesh.vertices;
        for (size_t i = 0; i < original_uv.size() && i < vertices.size(); ++i) {
            custom_uv[i] = original_uv[i];
            // Only the face is mapped onto cell 0; the back and sides keep their cells.
            if (original_uv[i][1] >= 1 - kCell)
                custom_uv[i] = {original_uv[i][0] + du, original_uv[i][1] - dv};
            vertices[i].u = custom_uv[i][0];
            vertices[i].v = custom_uv[i][1];
        }
        lastHaiId = haiId;
    }
    UpdateMaterial();
}

void Pai3d::UpdateMaterial() {
    ApplyMaterial(0);
}

void Pai3d::ApplyMaterial(float elapsed) {
    const auto& base = dora ? material_dora : material_normal;
    const auto& darkened = dora ? material_dora_dark : material_dark;
    bool isDark = dark;
    if (blink) {
        blinkTimer += elapsed;
        if (blinkTimer > 5) blinkTimer -= 5;
        // Every half second the tile swaps between its own state and the opposite.
        isDark = dark != (static_cast<int>(std::floor(2 * blinkTimer)) % 2 == 1);
    } else {
        blinkTimer = 0;
    }
    if (meshRenderer) meshRenderer->material = nakare ? material_nakare : isDark ? darkened : base;
    if (pai_shadow && pai_shadow->ActiveSelf() != shadow) pai_shadow->SetActive(shadow);
    if (icon_kuikae && icon_kuikae->ActiveSelf() != kuikae) icon_kuikae->SetActive(kuikae);
}

void Pai3d::PlaySutehaiAnim(bool reach) {
    Play(reach ? "pai_reach" : "pai_sutehai");
}

void Pai3d::Play(const std::string& name) {
    anim_ = name;
    animTime_ = 0;
    ApplyAnim();
}

void Pai3d::StopAnim() {
    if (anim_.empty()) return;
    anim_.clear();
    ApplyAnim();
}

void Pai3d::ApplyAnim() {
    if (!pai_body) return;
    const Clip* clip = anim_.empty() ? nullptr : FindClip(anim_);
    if (!clip) {
        pai_body->SetLocalPosition({0, 0, 0});
        return;
    }
    const float rest = 1 - EaseOut(animTime_ / clip->length);
    pai_body->SetLocalPosition({clip->from.x * rest, clip->from.y * rest, clip->from.z * rest});
}

void Pai3d::OnFrame() {
    // Only the frame step moves the blink, however often the views apply the state within a frame.
    ApplyMaterial(GetRuntime() ? GetRuntime()->DeltaTime() : 0);
    if (anim_.empty()) return;
    const Clip* clip = FindClip(anim_);
    animTime_ += GetRuntime() ? GetRuntime()->DeltaTime() : 0;
    if (!clip || animTime_ >= clip->length) anim_.clear();
    ApplyAnim();
}

}  // namespace morvane::mahjong
