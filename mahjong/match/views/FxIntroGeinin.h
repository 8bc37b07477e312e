#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"
#include "ui/audio/SoundClip.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace morvane::mahjong {

class GeininData;

// The entrance of a guest celebrity: the guest's picture (only when there is one), name and work, and
// the entrance sound 0.3 s after it appears.
class FxIntroGeinin : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    static platform::Template Standard();

    platform::Image* member = nullptr;
    platform::Text* tx_name = nullptr;
    platform::Text* tx_category = nullptr;
    SoundClip seGeininShow;

    void Show(const GeininData& data);
};

}  // namespace morvane::mahjong
