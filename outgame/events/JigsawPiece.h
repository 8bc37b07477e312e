#pragma once

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/MeshGraphic.h"
#include "ui/audio/SoundClip.h"

namespace morvane {

// One piece of a jigsaw sheet: a single quad of the piece's rect whose first texture coordinate carries
// two windows, (u, v) where the piece lies in the card picture and (s, t) which of the 16 piece shapes
// cuts it out (a shape sprite of its own, else the shape's cell of the shape atlas). Its material draws
// the picture through the shape. Its animator's state "in" shows it (calling PlaySoundIn) and "out"
// fades it away.
class JigsawPiece : public platform::MeshGraphic, public platform::AnimationEventReceiver {
public:
    using MeshGraphic::MeshGraphic;

    std::shared_ptr<platform::Sprite> spritePicture;
    std::shared_ptr<platform::Sprite> spritePiece;
    // 0 to 15: the shape.
    int pieceType = 0;
    // The piece's window in the picture's texture coordinates.
    float offsetX = 0;
    float offsetY = 0;
    float w = 1;
    float h = 1;
    platform::Animator* animator = nullptr;
    // The reveal sound.
    SoundClip se_in;

    // Hides the piece and then sets the state, so that showing restarts its animator.
    void SetActive(bool active);
    void SetPicture(std::shared_ptr<platform::Sprite> sprite);
    void SetPiece(std::shared_ptr<platform::Sprite> sprite);
    void UpdateUV(float x, float y, float width, float height);
    void SetGetSound(SoundClip sound);
    void Show();
    void Hide();
    // Shown, and with an animator its "in" state played.
    void In();
    // With an animator its "out" state played; without one, made clear.
    void Out();
    void PlaySoundIn();

    // The quad of a piece laid out in the rect (the graphic's own space), in the corner order bottom-left,
    // top-left, top-right, bottom-right.
    static platform::MeshQuad BuildQuad(const platform::Rect2& rect, const platform::Color& color,
                                        const platform::Sprite* picture, const platform::Sprite* piece,
                                        int pieceType, float offsetX, float offsetY, float w, float h);

    void OnAnimationEvent(const platform::AnimationEvent& e) override;

protected:
    void OnCreate() override;
    void PopulateMesh(std::vector<platform::MeshQuad>& quads) override;

private:
    void UpdateMaterial();
};

}  // namespace morvane
