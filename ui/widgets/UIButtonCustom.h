#pragma once

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace morvane {

// Shows, hides and greys out a button: an image of it takes defaultColor while usable and
// disableColor while not.
class UIButtonCustom : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::Button* button = nullptr;
    platform::Image* img = nullptr;
    platform::Color defaultColor = platform::Color::White();
    platform::Color disableColor{0.5f, 0.5f, 0.5f, 1};

    void ButtonActive(bool active);
    void Interactable(bool interactable);
    bool IsInteractable() const { return button && button->Interactable(); }
};

}  // namespace morvane
