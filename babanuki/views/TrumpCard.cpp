/*
 * Builds a card from three quads and animates it frame by frame. The root node carries the pose
 * and the inner axis node carries the flip, so a move and a flip can run together without
 * disturbing each other. SetUra and MoveTo record a target that OnFrame then works towards. Face
 * textures come from the shared pictures through UpdateUV, which has to be called after cardId
 * changes.
 */
#include "babanuki/views/TrumpCard.h"

#include <cmath>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshObject.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace morvane::babanuki {

namespace {

platform::MeshObject* AddQuad(platform::SceneObject& parent, const std::string& name, float scale) {
    auto* quad = parent.AddChild<platform::MeshObject>(name);
    quad->mesh = platform::Mesh::Quad({TrumpCard::kWidth * scale, TrumpCard::kHeight * scale});
    // Each quad owns its material, so a texture or tint set on one card does not show on another.
    quad->material = std::make_shared<platform::Material>();
    return quad;
}

}  // namespace

void TrumpCard::OnCreate() {
    axis_ = AddChild<platform::SceneObject>("axis");
    back_ = AddQuad(*axis_, "face_back", 1);
    // The face is turned half round inside the axis, so it reads the right way once the card is up.
    auto* faceHolder = axis_->AddChild<platform::SceneObject>("face");
    faceHolder->SetLocalRotation({0, 180, 0});
    face_ = AddQuad(*faceHolder, "face_normal", 1);
    // The outline is 15% larger than the card, so its rim shows around it. It hangs from the root
    // and not the axis, so a flip does not turn it.
    outline_ = AddQuad(*this, "outline", 1.15f);
    outline_->SetLocalPosition({0, 0, 0.005f});
    outline_->SetActive(false);
    ApplyFlip();
}

void TrumpCard::SetPictures(std::shared_ptr<const Pictures> pictures) {
    pictures_ = std::move(pictures);
    if (!pictures_ || !back_) return;
    back_->material->SetTexture("_MainTex", pictures_->back);
    if (pictures_->outline) outline_->material->SetTexture("_MainTex", pictures_->outline);
    outline_->material->SetColor("_Color", {1, 0.25f, 0.3f, 1});
    // Forgetting the last code makes UpdateUV fetch the face from the new pictures although cardId
    // is the same.
    lastCardId_ = 0;
    UpdateUV();
}

void TrumpCard::SetUra(bool b, float time) {
    ura = b;
    ura_time = time;
    if (time <= 0) {
        ura_time = 0;
        flipAngle_ = b ? 0 : 180;
        ApplyFlip();
    }
}

void TrumpCard::ApplyFlip() {
    if (!axis_) return;
    axis_->SetLocalRotation({0, flipAngle_, 0});
    // At 90 degrees the card is edge-on, so the swap of the visible side is not noticed there.
    const bool up = flipAngle_ > 90;
    face_->enabled = up;
    back_->enabled = !up;
}

// A move already running loses its callback without a call. Even with a time of 0 the card lands
// in the next OnFrame, so the callback never runs inside this call.
void TrumpCard::MoveTo(const Pose& target, float time, OnMoveFinish onMoveFinish) {
    onMoveFinish_ = std::move(onMoveFinish);
    isMoving = true;
    moveTime_ = 0;
    moveFrom_ = GetPose();
    moveTo_ = target;
    moveToTime_ = time;
}

void TrumpCard::UpdateUV() {
    if (cardId == lastCardId_ || !face_ || !pictures_ || !pictures_->face) return;
    // The code is noted only once a face source exists, so a call made too early does not block a
    // later one.
    lastCardId_ = cardId;
    face_->material->SetTexture("_MainTex", pictures_->face(cardId));
}

void TrumpCard::SetColorType(COLOR_TYPE type) {
    colorType_ = type;
    UpdateMaterial();
}

void TrumpCard::UpdateMaterial() {
    if (!face_) return;
    const platform::Color tint = colorType_ == COLOR_TYPE::FIELD_DARK ? platform::Color{0.55f, 0.55f, 0.6f, 1}
                                                                      : platform::Color::White();
    face_->material->SetColor("_Color", tint);
    back_->material->SetColor("_Color", tint);
}

// Reads back just what SetPose writes, a turn about z and one uniform scale, so MoveTo can start
// from the current pose.
Pose TrumpCard::GetPose() const {
    const auto& t = LocalTransform();
    return {t.position, t.rotation.z, t.scale.x};
}

void TrumpCard::SetPose(const Pose& pose) {
    auto& t = LocalTransform();
    t.position = pose.position;
    t.rotation = {0, 0, pose.rotation};
    t.scale = {pose.scale, pose.scale, pose.scale};
}

void TrumpCard::OnFrame() {
    const float dt = GetRuntime()->DeltaTime();
    if (ura_time > 0) {
        // ura_time is the time of a full half turn: at 0.3 s and 60 frames a second a step is 10
        // degrees. A flip reversed midway therefore takes less time. ura_time stays set afterwards
        // and the clamp holds the end angle.
        const float step = dt * 180 / ura_time;
        flipAngle_ = ura ? std::max(0.0f, flipAngle_ - step) : std::min(180.0f, flipAngle_ + step);
        ApplyFlip();
    }
    if (isMoving) {
        moveTime_ += dt;
        if (moveTime_ >= moveToTime_) {
            // The moving flag and the stored callback are cleared before the call, so the callback
            // can start the next move with MoveTo.
            isMoving = false;
            SetPose(moveTo_);
            if (onMoveFinish_) {
                OnMoveFinish finish = std::move(onMoveFinish_);
                onMoveFinish_ = nullptr;
                finish(*this);
            }
        } else {
            const float t = moveTime_ / moveToTime_;
            // The quarter sine starts fast and slows at the end: halfway through the time, e is
            // already about 0.71. The lift below uses a half sine, which is 0 at both ends, so the
            // card lands at the target height.
            const float e = Clamp01(std::sin(t * 3.14159265f / 2));
            Pose p;
            p.position = Lerp(moveFrom_.position, moveTo_.position, e);
            // The card lifts out of the hand and lands again.
            p.position.z -= 0.1f * std::sin(3.14159265f * t);
            p.scale = Lerp(moveFrom_.scale, moveTo_.scale, e);
            p.rotation = LerpAngle(moveFrom_.rotation, moveTo_.rotation, e);
            SetPose(p);
        }
    }
    if (outline_) outline_->SetActive(showOutline);
}

}  // namespace morvane::babanuki
