// The options popup: a slider per volume and two halves per switch.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/MenuOption.h"

namespace morvane {

// Wraps the building steps in a template, so the nodes are made under the given parent when the
// template is instantiated. The lambda fills the popup's slider and toggle pointers, which
// OnCreate later reads.
platform::Template MenuOption::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* option = entry::Dialog<MenuOption>(parent, "MenuOption", "オプション", {940, 1400}, body);
        // Pointers to members let one loop build each row and store its slider in the matching
        // field.
        const std::pair<platform::Slider * MenuOption::*, const char*> volumes[] = {
            {&MenuOption::slider_bgm_volume, "BGM"},
            {&MenuOption::slider_se_volume, "効果音"},
            {&MenuOption::slider_voice_volume, "ボイス"}};
        // The volume rows start at y = 30, 180 and 330; the switch rows carry on from there at 480
        // and 630.
        float y = 30;
        for (auto [slider, caption] : volumes) {
            Kit::Label(*body, "Caption", caption, Kit::Anchored({0, 1}, {0, -y}, {220, 90}),
                       {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
            // The extra 25 is half the difference between the 90 high caption and the 40 high
            // slider.
            option->*slider = entry::Volume(*body, caption, Kit::Anchored({1, 1}, {-40, -y - 25}, {560, 40}));
            y += 150;
        }
        const std::pair<std::array<platform::Toggle*, 2> MenuOption::*, const char*> switches[] = {
            {&MenuOption::toggle_vibe, "バイブレーション"}, {&MenuOption::toggle_guide, "プレイガイド"}};
        // Index 0 must be the off half and index 1 the on half, because OnCreate and ShowSwitch
        // rely on that order.
        for (auto [halves, caption] : switches) {
            Kit::Label(*body, "Caption", caption, Kit::Anchored({0, 1}, {0, -y}, {380, 100}),
                       {Theme::kFontBody, Theme::kInk, platform::TextAnchor::MiddleLeft});
            (option->*halves)[0] =
                entry::Switch(*body, "Off", "OFF", Kit::Anchored({1, 1}, {-240, -y}, {200, 100}));
            (option->*halves)[1] =
                entry::Switch(*body, "On", "ON", Kit::Anchored({1, 1}, {-20, -y}, {200, 100}));
            y += 150;
        }
        entry::Action(*body, "Close", "閉じる", entry::BottomButton(0), *option, &MenuOption::OnClose);
        return option;
    });
}

}  // namespace morvane
