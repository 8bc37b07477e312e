/*
 * Runs the options popup on working copies of the saved settings. OnCreate loads them into the
 * sliders and switches and attaches the listeners; from then on volume changes go straight to the
 * audio manager and switch changes to the two flags. OnFrame keeps the switch halves in line with
 * those flags, and OnClose writes everything back to Option and saves it.
 */
#include "outgame/entry/MenuOption.h"

#include "core/GameData.h"
#include "core/Utility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Option.h"

namespace morvane {
namespace {

constexpr const char* kSwitchSound = "SFX_16";

// Shows a switch's value on its two halves without reporting it.
void ShowSwitch(const std::array<platform::Toggle*, 2>& halves, bool on) {
    // The halves show opposite values: for on = false, half 0 is lit and half 1 is dark. Setting
    // them without notifying keeps this redraw from calling the toggle listeners.
    if (halves[0]) halves[0]->SetIsOnWithoutNotify(!on);
    if (halves[1]) halves[1]->SetIsOnWithoutNotify(on);
}

float ValueOf(const platform::Slider* slider, float fallback) {
    return slider ? slider->Value() : fallback;
}

}  // namespace

void MenuOption::OnCreate() {
    const Option& option = Option::Instance();
    vibe_active = option.vibe_active;
    guide_active = option.guide_active;
    const auto self = RefAs<MenuOption>();
    const std::pair<platform::Slider*, float> sliders[] = {{slider_bgm_volume, option.bgmVolume},
                                                           {slider_se_volume, option.seVolume},
                                                           {slider_voice_volume, option.voiceVolume}};
    for (auto [slider, value] : sliders) {
        if (!slider) continue;
        // The stored value is set silently, so opening the popup does not count as a volume
        // change.
        slider->SetValueWithoutNotify(value);
        slider->onValueChanged.AddListener(
            platform::Guard(self, [](MenuOption& popup, float) { popup.OnChangeVolume(); }));
    }
    for (int half = 0; half < 2; ++half) {
        // Half 0 stands for false and half 1 for true; each listener captures its own value.
        const bool value = half == 1;
        if (platform::Toggle* toggle = toggle_vibe[static_cast<size_t>(half)]) {
            toggle->onValueChanged.AddListener(platform::Guard(self, [value](MenuOption& popup, bool isOn) {
                // A half that goes dark is ignored, so one change of the switch is handled once,
                // by the half that was lit.
                if (isOn) popup.OnToggleVibe(value);
            }));
        }
        if (platform::Toggle* toggle = toggle_guide[static_cast<size_t>(half)]) {
            toggle->onValueChanged.AddListener(platform::Guard(self, [value](MenuOption& popup, bool isOn) {
                if (isOn) popup.OnToggleGuide(value);
            }));
        }
    }
    ShowSwitches();
}

void MenuOption::OnFrame() {
    // Tapping a lit half can turn it dark without changing the flag; redrawing from the flags each
    // frame lights it again.
    ShowSwitches();
}

void MenuOption::ShowSwitches() {
    ShowSwitch(toggle_vibe, vibe_active);
    ShowSwitch(toggle_guide, guide_active);
}

void MenuOption::OnChangeVolume() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    // Moving one slider sends all three volumes. A missing slider passes the audio manager's
    // current level, which leaves that volume as it was.
    audio->SetBGMVolume(ValueOf(slider_bgm_volume, audio->BGMVolume));
    audio->SetSEVolume(ValueOf(slider_se_volume, audio->SEVolume));
    audio->SetVoiceVolume(ValueOf(slider_voice_volume, audio->VoiceVolume));
}

void MenuOption::OnToggleVibe(bool on) {
    // Choosing the value already set ends here, with no sound and no vibration.
    if (on == vibe_active) return;
    vibe_active = on;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(kSwitchSound);
    if (on) Utility::Vibrate();
    ShowSwitches();
}

void MenuOption::OnToggleGuide(bool on) {
    if (on == guide_active) return;
    guide_active = on;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE(kSwitchSound);
    // The guide flag takes effect in the running game at once, while the stored option waits for
    // OnClose.
    GameData::Instance().guideActive = on;
    ShowSwitches();
}

void MenuOption::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
    Option& option = Option::Instance();
    option.vibe_active = vibe_active;
    option.guide_active = guide_active;
    // A missing slider keeps the volume already held in Option.
    option.bgmVolume = ValueOf(slider_bgm_volume, option.bgmVolume);
    option.seVolume = ValueOf(slider_se_volume, option.seVolume);
    option.voiceVolume = ValueOf(slider_voice_volume, option.voiceVolume);
    option.Save();
}

}  // namespace morvane
