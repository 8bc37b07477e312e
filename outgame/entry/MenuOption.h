#pragma once

#include <array>

#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Slider;
class Toggle;
}  // namespace platform

namespace morvane {

// The options: the three volumes, heard at once while they move, and the vibration and play-guide
// switches; everything is stored when the popup closes.
class MenuOption : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: the volume sliders (0 to 1) and the two halves of each switch (0 off, 1 on).
    platform::Slider* slider_bgm_volume = nullptr;
    platform::Slider* slider_se_volume = nullptr;
    platform::Slider* slider_voice_volume = nullptr;
    std::array<platform::Toggle*, 2> toggle_vibe{};
    std::array<platform::Toggle*, 2> toggle_guide{};

    // The working copies of the two switches.
    bool vibe_active = true;
    bool guide_active = true;

    void OnChangeVolume();
    void OnToggleVibe(bool on);
    void OnToggleGuide(bool on);
    void OnClose();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowSwitches();
};

}  // namespace morvane
