// Mode select of both games: single play, the online modes (open or closed), the golden-bet-time
// panel, the running event and the banners.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/ModeSelect.h"
#include "platform/ui/Mask.h"
#include "ui/widgets/ModeSelectAdArea.h"

namespace morvane {
namespace {

// One online button of a matching type, in its open and its closed look.
struct OnlineMode {
    const char* label;
    // Passed through OnPlay_Multi and Report to the owner's callback as its third argument.
    int matchingType;
};

// Builds the popup for either game; T sets the concrete class, and with it the Initialize and
// MultiVoice overrides. The pieces are stored in the popup's public members, which ModeSelect
// later switches by active state.
template <class T>
platform::Template Layout(const char* name, const char* title, std::vector<OnlineMode> modes) {
    // The builder runs after this function has returned, so name, title and modes are captured by
    // value.
    return platform::Template([=](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup = entry::Dialog<T>(parent, name, title, {920, 1620}, body);
        entry::Action(*body, "Single", "ひとりで遊ぶ", Kit::Top(170, 40), *popup, &ModeSelect::OnPlay_Single);
        float y = 260;
        // The open and the closed button of a mode share one rectangle, so ModeSelect has to keep
        // one of them hidden. Two modes sit at y 260 and 440 and leave y at 620; a single mode
        // leaves it at 440. Everything below is placed from that final y.
        for (const OnlineMode& mode : modes) {
            const platform::RectData rect = Kit::Top(150, y);
            auto* open = Kit::LabelledButton(*body, "Multi", mode.label, rect);
            const int matchingType = mode.matchingType;
            // The listener holds its own copy of the type, since mode belongs to the loop and is
            // gone when the button is tapped.
            open->onClick.AddListener(
                platform::Guard(popup->template RefAs<ModeSelect>(),
                                [matchingType](ModeSelect& self) { self.OnPlay_Multi(matchingType); }));
            auto* closed =
                Kit::LabelledButton(*body, "MultiClosed", mode.label, rect, Kit::ButtonStyle::Secondary);
            closed->SetInteractable(false);
            popup->multiEnable.buttons.push_back(open);
            popup->multiDisable.buttons.push_back(closed);
            y += 180;
        }
        // The pairs carry pointers, so the pushes reach the popup's own lists. Both description
        // panels lie in the same place, and ModeSelect shows the one that has a text.
        for (auto [mode, text] :
             {std::pair{&popup->multiEnable, "Open"}, std::pair{&popup->multiDisable, "Closed"}}) {
            auto* panel =
                Kit::Panel(*body, std::string("Description") + text, Kit::Top(160, y), ThemePicture::Slot);
            mode->panels.push_back(panel);
            mode->texts.push_back(
                Kit::Label(*panel, "Text", "", Kit::Inset(Theme::kGap, 0, Theme::kGap, 0), Theme::Small()));
        }
        auto* gbt = Kit::Panel(*body, "pnael_multi_gbt", Kit::Top(140, y + 190), ThemePicture::TitleBand);
        Kit::Label(*gbt, "Caption", "GOLDEN BET TIME", Kit::Inset(Theme::kGap, 0, 400, 0), Theme::OnDark());
        popup->text_multi_gbt =
            Kit::Label(*gbt, "text_multi_gbt", "00:00", Kit::Inset(500, 0, Theme::kGap, 0),
                       {Theme::kFontTitle, Theme::kGold});
        popup->pnael_multi_gbt = gbt;
        // Uses the same rectangle as the golden-bet-time panel, which is why BuildPanel and
        // OnFrame let the event show when that panel is off.
        auto* event = Kit::Panel(*body, "GameEvent", Kit::Top(140, y + 190), ThemePicture::Slot);
        auto* picture =
            Kit::Picture(*event, "imgEvent", nullptr, Kit::Inset(Theme::kGap, 10, Theme::kGap, 10));
        popup->gameEvents.push_back({event, picture});
        event->SetActive(false);
        // The banner strip wraps round: its neighbouring pages are clipped to the carousel's width.
        platform::RectData strip = Kit::Top(210, y + 360);
        strip.anchorMin.x = strip.anchorMax.x = 0.5f;
        // The same width as the 800 given to the ad area below.
        strip.sizeDelta.x = 800;
        auto* clip = Kit::Node<platform::Mask>(*body, "BannerClip", strip);
        clip->showMaskGraphic = false;
        popup->modeSelectAdArea = platform::Instantiate<ModeSelectAdArea>(
            AdAreaBase::StandardOf<ModeSelectAdArea>({800, 150}), clip);
        entry::Action(*body, "Cancel", "もどる", entry::BottomButton(0), *popup, &ModeSelect::OnCancel,
                      Kit::ButtonStyle::Secondary);
        return popup;
    });
}

}  // namespace

platform::Template ModeSelectMahjong::Layout() {
    // The namespace has to be named: inside this member function a plain Layout would find the
    // class's own static method and not the template above. Types 1 and 2 are also what MultiVoice
    // tells apart, giving voices 171 and 172.
    return morvane::Layout<ModeSelectMahjong>(
        "ModeSelectMahjong", "麻雀", {{"みんなで遊ぶ（1ハート）", 1}, {"みんなで遊ぶ（3ハート）", 2}});
}

platform::Template ModeSelectBabanuki::Layout() {
    return morvane::Layout<ModeSelectBabanuki>("ModeSelectBabanuki", "ババ抜き", {{"みんなで遊ぶ", 1}});
}

}  // namespace morvane
