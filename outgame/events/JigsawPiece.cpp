/*
 * Draws a piece as one quad that samples the picture and a shape mask through separate
 * coordinates, and plays its reveal and fade. The setters store their values and mark the vertices
 * dirty; PopulateMesh then rebuilds the quad with BuildQuad, while UpdateMaterial binds the two
 * textures. Mesh and material have to agree on where the shape comes from.
 */
#include "outgame/events/JigsawPiece.h"

#include <cmath>

#include "outgame/events/JigsawShapes.h"

namespace morvane {
namespace {

// A sprite's rectangle in its texture as fractions: x, y, x + width, y + height.
std::array<float, 4> Fractions(const platform::Sprite& sprite) {
    const float tw = sprite.texture ? static_cast<float>(sprite.texture->Width()) : 0;
    const float th = sprite.texture ? static_cast<float>(sprite.texture->Height()) : 0;
    // Without a usable texture the whole range is returned, which avoids dividing by zero.
    if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
    return {sprite.rect[0] / tw, sprite.rect[1] / th, (sprite.rect[0] + sprite.rect[2]) / tw,
            (sprite.rect[1] + sprite.rect[3]) / th};
}

float Byte(float channel) {
    // Clamps and rounds to the nearest of 256 levels: 0.5 becomes 128/255.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255) / 255;
}

}  // namespace

platform::MeshQuad JigsawPiece::BuildQuad(const platform::Rect2& rect, const platform::Color& color,
                                          const platform::Sprite* picture, const platform::Sprite* piece,
                                          int pieceType, float offsetX, float offsetY, float w, float h) {
    // Scales the picture's fractions into the piece's window. For a sprite filling its texture, w
    // 0.25 and offsetX 0.5 give u from 0.5 to 0.75. With no picture the window is ignored.
    float pu0 = 0, pv0 = 0, pu1 = 1, pv1 = 1;
    if (picture) {
        const auto f = Fractions(*picture);
        pu0 = f[0] * w + offsetX;
        pu1 = f[2] * w + offsetX;
        pv0 = f[1] * h + offsetY;
        pv1 = f[3] * h + offsetY;
    }
    float s0, t0, s1, t1;
    if (piece) {
        const auto f = Fractions(*piece);
        s0 = f[0], t0 = f[1], s1 = f[2], t1 = f[3];
    } else {
        // Shape 0 at the atlas's top left, numbered row by row.
        s0 = static_cast<float>(pieceType % 4) * 0.25f;
        // t runs upwards, so the row is flipped. Shape 6 is column 2, row 1: s from 0.5 to 0.75
        // and t from 0.5 to 0.75.
        t0 = static_cast<float>(3 - pieceType / 4) * 0.25f;
        s1 = s0 + 0.25f;
        t1 = t0 + 0.25f;
    }
    const platform::Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    const float x0 = rect.x, x1 = rect.XMax(), y0 = rect.y, y1 = rect.YMax();
    return {platform::MeshVertex{{x0, y0, 0}, c, {pu0, pv0, s0, t0}},
            platform::MeshVertex{{x0, y1, 0}, c, {pu0, pv1, s0, t1}},
            platform::MeshVertex{{x1, y1, 0}, c, {pu1, pv1, s1, t1}},
            platform::MeshVertex{{x1, y0, 0}, c, {pu1, pv0, s1, t0}}};
}

void JigsawPiece::OnCreate() {
    animator = FindInChildren<platform::Animator>();
    // Must precede UpdateMaterial, which sets the mask on this material.
    SetMaterial(std::make_shared<platform::Material>(platform::Shader::Cutout));
    UpdateMaterial();
}

void JigsawPiece::PopulateMesh(std::vector<platform::MeshQuad>& quads) {
    quads.clear();
    // A shape out of range has no cell: the piece draws nothing.
    if (!spritePiece && (pieceType < 0 || pieceType > 15)) return;
    quads.push_back(BuildQuad(LaidRect(), GetColor(), spritePicture.get(), spritePiece.get(), pieceType,
                              offsetX, offsetY, w, h));
}

void JigsawPiece::UpdateMaterial() {
    // Without a picture the renderer draws the vertex colour, which is the plain white face.
    SetMainTexture(spritePicture ? spritePicture->texture : nullptr);
    // Makes the same choice as BuildQuad: the piece's own sprite if set, else the atlas. Change
    // both together, or the coordinates would address the wrong texture.
    if (const auto& material = GetMaterial())
        material->SetTexture("_MaskTex", spritePiece ? spritePiece->texture : JigsawShapes::Atlas());
    SetMaterialDirty();
}

void JigsawPiece::SetActive(bool active) {
    // Goes through inactive even when the piece is already showing, because setting the same state
    // again would not restart the animator.
    SceneObject::SetActive(false);
    SceneObject::SetActive(active);
}

void JigsawPiece::SetPicture(std::shared_ptr<platform::Sprite> sprite) {
    spritePicture = std::move(sprite);
    SetVerticesDirty();
    UpdateMaterial();
}

void JigsawPiece::SetPiece(std::shared_ptr<platform::Sprite> sprite) {
    spritePiece = std::move(sprite);
    SetVerticesDirty();
    UpdateMaterial();
}

void JigsawPiece::UpdateUV(float x, float y, float width, float height) {
    offsetX = x;
    offsetY = y;
    w = width;
    h = height;
    // The windows are in the vertices.
    SetVerticesDirty();
    SetMaterialDirty();
}

void JigsawPiece::SetGetSound(SoundClip sound) {
    se_in = std::move(sound);
}

void JigsawPiece::Show() {
    SetActive(false);
    SetActive(true);
    // Undoes the zero alpha that Out leaves when there is no animation.
    SetAlpha(1);
    SetMaterialDirty();
}

void JigsawPiece::Hide() {
    SceneObject::SetActive(false);
}

void JigsawPiece::In() {
    // Calls the base version to skip the off-and-on switch of this class, as the "in" state is
    // played explicitly.
    SceneObject::SetActive(true);
    if (animator && animator->HasState("in")) {
        animator->Play("in");
    } else {
        // Without an animation the piece simply appears, with its sound.
        SetAlpha(1);
        PlaySoundIn();
    }
}

// The piece stays active after fading; Hide is what deactivates it.
void JigsawPiece::Out() {
    if (animator && animator->HasState("out"))
        animator->Play("out");
    else
        SetAlpha(0);
}

void JigsawPiece::PlaySoundIn() {
    se_in.Play();
}

void JigsawPiece::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == "PlaySoundIn") PlaySoundIn();
}

}  // namespace morvane
