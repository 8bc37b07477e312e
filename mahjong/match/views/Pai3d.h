#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/MeshObject.h"
#include "platform/runtime/SceneObject.h"

namespace morvane::mahjong {

// The materials every tile of the table shares: the face states and the shadow. The face materials draw
// the tile atlas ("_MainTex") tinted by state.
struct PaiMaterials {
    std::shared_ptr<platform::Material> normal, dora, doraDark, dark, nakare, shadow, mark, guide;

    // The set over one atlas; the shadow material is the one PaiShadow feeds its projection.
    static PaiMaterials Make(std::shared_ptr<platform::Texture> atlas);
};

// One tile of the 3D table (hand, meld or pond): a box whose face shows its tile's cell of the tile atlas,
// turned face up, face down or sideways, tinted by its state, with a shadow, a swap-call mark under it and
// the short moves of a discard, a deal and a draw. The views set the properties and then call UpdateUV.
//
// The body's box is 0.04 wide (x), kThickness thick (y, the face on its -y side) and 0.0517 long (z, the
// top of the face towards +z); the orientations turn it so that face up lies in the tile's xy plane with
// the face towards -z (the camera) and its top towards +y.
class Pai3d : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static constexpr float kWidth = 0.04f;
    static constexpr float kLength = 0.0517f;
    static constexpr float kThickness = 0.028f;
    // Euler angles (x, y, z, degrees) of the body: face up, face down, lying sideways.
    static constexpr platform::Vec3 qOmote{270, 0, 180};
    static constexpr platform::Vec3 qUra{270, 0, 0};
    static constexpr platform::Vec3 qNaki{180, 90, 90};
    // The atlas has 8 x 8 cells, numbered row by row from the top left.
    static constexpr int kAtlasColumns = 8;
    // Cells of the atlas that are no tile face: the back and the sides of the body.
    static constexpr int kBackCell = 62;
    static constexpr int kSideCell = 63;

    // The atlas cell of a tile code's face. The hidden code 255 lands among the honours, on a cell that
    // holds the back.
    static int AtlasCell(int haiId);
    // The tile body's mesh as created: its face mapped onto cell 0.
    static platform::Mesh BodyMesh();

    // Builds the body, the shadow and the mark; the materials are shared by every tile.
    void Setup(const PaiMaterials& materials);

    void UpdateUV();
    void UpdateMaterial();
    void PlaySutehaiAnim(bool reach);
    void PlayHaipaiAnim() { Play("pai_haipai"); }
    void PlayTsumoAnim() { Play("pai_tsumo"); }
    void StopAnim();
    // The animation running, or empty.
    const std::string& CurrentAnim() const { return anim_; }
    // The material the body draws with now.
    const platform::Material* BodyMaterial() const {
        return meshRenderer ? meshRenderer->material.get() : nullptr;
    }

    platform::MeshObject* pai_body = nullptr;
    platform::MeshObject* pai_shadow = nullptr;
    platform::MeshObject* icon_kuikae = nullptr;
    std::shared_ptr<platform::Material> material_normal, material_dora, material_dora_dark, material_dark,
        material_nakare;
    platform::MeshObject* meshRenderer = nullptr;
    std::vector<std::array<float, 2>> original_uv, custom_uv;

    int haiId = 0;
    bool ura = false;
    bool naki = false;
    bool shadow = false;
    bool blink = false;
    bool dark = false;
    bool dora = false;
    bool nakare = false;
    bool kuikae = false;
    bool furo = false;
    float blinkTimer = 0;
    int lastHaiId = -1;

protected:
    void OnFrame() override;

private:
    void Play(const std::string& name);
    // The material, shadow and mark of the state, the blink moved on by elapsed seconds.
    void ApplyMaterial(float elapsed);
    // Where the body stands in the tile while an animation moves it.
    void ApplyAnim();

    std::string anim_;
    float animTime_ = 0;
};

}  // namespace morvane::mahjong
