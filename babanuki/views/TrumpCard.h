#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "babanuki/views/CardMath.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class MeshObject;
class Texture;
}  // namespace platform

namespace morvane::babanuki {

// One playing card of the table: the face of its code, the back, the joker outline, a flip between face
// up and face down, and a timed move with easing. The flip keeps its own angle about the card's y axis
// (0 face down, 180 face up) rather than reading it back from a rotation.
class TrumpCard : public platform::SceneObject {
public:
    enum class COLOR_TYPE { NORMAL = 0, FIELD_DARK = 1 };
    using OnMoveFinish = std::function<void(TrumpCard&)>;

    // The face pictures by card code and the back picture, shared by the cards of one table.
    struct Pictures {
        std::function<std::shared_ptr<platform::Texture>(int32_t cardId)> face;
        std::shared_ptr<platform::Texture> back;
        std::shared_ptr<platform::Texture> outline;
    };

    // Card size in table units before a hand's scale.
    static constexpr float kWidth = 0.11f;
    static constexpr float kHeight = 0.154f;

    using SceneObject::SceneObject;

    void SetPictures(std::shared_ptr<const Pictures> pictures);
    // Face down (true) or up; a time of 0 or less turns the card at once and ends any running flip.
    void SetUra(bool ura, float time);
    // Starts a move to the pose over `time` seconds; a move during a move restarts from where it is.
    void MoveTo(const Pose& target, float time, OnMoveFinish onMoveFinish = nullptr);
    // Shows the face of cardId; nothing when the code has not changed.
    void UpdateUV();
    void SetColorType(COLOR_TYPE type);
    COLOR_TYPE color_type() const { return colorType_; }
    bool isBusy() const { return isMoving; }

    Pose GetPose() const;
    void SetPose(const Pose& pose);
    float flipAngle() const { return flipAngle_; }

    int32_t cardId = 1;
    // Held up: the appeal mark.
    bool selected = false;
    bool showOutline = false;
    bool isMoving = false;
    bool ura = true;
    float ura_time = 0;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ApplyFlip();
    void UpdateMaterial();

    std::shared_ptr<const Pictures> pictures_;
    platform::SceneObject* axis_ = nullptr;
    platform::MeshObject* face_ = nullptr;
    platform::MeshObject* back_ = nullptr;
    platform::MeshObject* outline_ = nullptr;
    float flipAngle_ = 0;
    float moveTime_ = 0, moveToTime_ = 0;
    Pose moveFrom_, moveTo_;
    OnMoveFinish onMoveFinish_;
    COLOR_TYPE colorType_ = COLOR_TYPE::NORMAL;
    int32_t lastCardId_ = 0;
};

}  // namespace morvane::babanuki
