#pragma once

#include <functional>

#include "platform/render/Color.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace morvane {

// One stamp button of the in-match panel.
class ShutampSelectItem : public platform::SceneObject {
public:
    using OnClick = std::function<void(int shutampId)>;
    using SceneObject::SceneObject;

    platform::Button* button = nullptr;
    platform::Image* shutamp = nullptr;
    platform::Image* bg = nullptr;
    // 0: an empty slot, never shown.
    int shutampId = 0;
    bool isLoaded = false;
    OnClick onClick;
    platform::Color color_disable{0.78431374f, 0.78431374f, 0.78431374f, 1};

    void Init(int stampId, OnClick click);
    // Shown only when b and the slot holds a stamp.
    void SetActive(bool b);
    // Tints the button and takes taps only while enabled.
    void SetEnable(bool b);
    // The row's motions: in shows the button again, out takes it away.
    void In();
    void Out();
    void OnTap();

protected:
    // Until the stamp's picture is set: takes it from the in-match pictures once they have it.
    void OnFrame() override;
};

}  // namespace morvane
