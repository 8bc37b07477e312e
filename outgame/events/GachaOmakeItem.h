#pragma once

#include "data/GachaReward.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// One bonus reward of a draw: its picture, name and count.
class GachaOmakeItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* imgItem = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtNum = nullptr;

    void SetData(const GachaReward& reward);
};

}  // namespace morvane
