#pragma once

#include <functional>

#include "platform/render/Color.h"
#include "platform/runtime/SingleInstance.h"
#include "platform/runtime/Template.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace morvane {

// The busy overlay of the current scene. While shown, a full-screen mask takes every touch at once;
// the mask and the spinner stay transparent for the given delay and then fade in, so a short wait
// shows nothing but blocks input. The optional cancel button appears five seconds after the spinner
// is due.
class Indicator : public platform::SingleInstance<Indicator> {
public:
    using SingleInstance::SingleInstance;

    // Scene data: the touch blocker, the spinner, the blocker's final colour, the cancel button (may
    // be absent).
    platform::Image* mask = nullptr;
    platform::Image* indicator = nullptr;
    platform::Color color_mask{0, 0, 0, 0.5f};
    platform::Button* btnCancel = nullptr;

    std::function<void()> onCancel;
    float delay = 0;
    bool show = false;

    void Show(float delay);
    void ShowWithCancel(float delay, std::function<void()> onCancel);
    // Hides the overlay and the cancel button and cancels a pending appearance of the button.
    void Hide();
    void CancelButtonInteractable(bool interactable);
    // The cancel button's tap handler.
    void OnCancel();

    static constexpr float kCancelButtonDelay = 5.0f;
    // The standard overlay: a full-screen blocker, a spinner and a cancel button.
    static platform::Template Standard();

protected:
    void OnFirstFrame() override { Hide(); }
    void OnFrame() override;

private:
    void ShowCancelButton();
};

}  // namespace morvane
