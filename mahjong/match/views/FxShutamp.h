#pragma once

#include <memory>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
struct Sprite;
}  // namespace platform

namespace morvane::mahjong {

// The speech bubble of a seat's plate that shows a stamp.
class FxShutamp : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* shutampIcon = nullptr;

    // With a picture: shows it in the bubble, hidden and shown again so that its appearing restarts.
    void Show(std::shared_ptr<platform::Sprite> picture);
    void Hide() { SetActive(false); }
};

}  // namespace morvane::mahjong
