#pragma once

#include "platform/runtime/SceneObject.h"

namespace platform {
class Image;
}

namespace morvane {

// One icon of an icon draw's result: the icon (hidden until its picture arrives) and the new mark.
class IconGetItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Image* imgIcon = nullptr;
    platform::SceneObject* goNew = nullptr;

    void SetIconData(int iconId, bool isNew);
};

}  // namespace morvane
