#pragma once

#include <memory>

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
struct Sprite;
class Text;
}  // namespace platform

namespace morvane {

// One reward row of the games' first result screens: the reward's picture and its count.
class Result1Item : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* icon = nullptr;
    platform::Text* text_count = nullptr;

    // The given picture, or without one the reward's own; the count shows from 2 on as "x{count}".
    void Set(int rewardType, int rewardId, int rewardCnt, std::shared_ptr<platform::Sprite> sprite);
    // The picture of a limited-time event's points on a reward row; hasRow is false for the events
    // whose points have no row.
    static std::shared_ptr<platform::Sprite> EventPointIcon(int basicEventType, bool* hasRow);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

}  // namespace morvane
