// The options popup: changes are heard at once and stored only when it closes.
#include "outgame/entry/MenuOption.h"

#include <gtest/gtest.h>

#include "core/protocol/ClientTestWorld.h"
#include "platform/services/Vibration.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/audio/Option.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// Follows one popup from stored settings through changes to saved settings, starting with
// vibration off so that half 0 must be lit.
TEST(MenuOption, StoresTheSwitchesAndVolumesWhenClosed) {
    testing::ProcessDataFolder();
    Option& option = Option::Instance();
    option.bgmVolume = 0.3f;
    option.vibe_active = false;
    option.guide_active = true;
    option.Save();
    // Counts vibrations in place of a real device, so the test can check how often one was asked
    // for.
    platform::RecordingVibration vibration;
    platform::Vibration::Install(&vibration);

    platform::testing::UiHarness h;
    auto* popups = h.AddCanvas()->AddChild<MenuPopup>("MenuPopup");
    h.Step();
    auto* menu = popups->AddChild<MenuOption>(MenuOption::Layout(), false);
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(menu->slider_bgm_volume->Value(), 0.3f);
    EXPECT_TRUE(menu->toggle_vibe[0]->IsOn());
    EXPECT_FALSE(menu->toggle_vibe[1]->IsOn());

    // Even a notification here would stop in OnToggleVibe(false), since the flag is already false.
    menu->toggle_vibe[0]->SetIsOn(true);  // the half already lit: nothing
    EXPECT_EQ(vibration.count, 0);
    menu->toggle_vibe[1]->SetIsOn(true);  // switched on: one vibration
    // Repeats the value the lit half has just reported; the count must stay at 1.
    menu->OnToggleVibe(true);
    EXPECT_EQ(vibration.count, 1);
    menu->OnToggleGuide(false);
    EXPECT_FALSE(GameData::Instance().guideActive);
    menu->slider_bgm_volume->SetValue(0.6f);
    // Nothing is stored before the popup closes.
    Option stored;
    // A separate Option reads what was saved, not the values held by the shared instance.
    stored.Load();
    EXPECT_FALSE(stored.vibe_active);

    menu->OnClose();
    stored.Load();
    EXPECT_TRUE(stored.vibe_active);
    EXPECT_FALSE(stored.guide_active);
    EXPECT_FLOAT_EQ(stored.bgmVolume, 0.6f);
    // The recorder is a local object, so it is uninstalled before it goes out of scope.
    platform::Vibration::Install(nullptr);
}

}  // namespace
}  // namespace morvane
