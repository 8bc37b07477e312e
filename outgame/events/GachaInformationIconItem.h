#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane {

// A featured icon of an icon gacha's information: the icon and its name.
class GachaInformationIconItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    static platform::Template Layout();

    platform::Image* imgIcon = nullptr;
    platform::Text* txtIconName = nullptr;

    void SetData(int iconId);
};

}  // namespace morvane
