// The name entry of a new player: a member's profile beside the name field.
#include "outgame/entry/EntryLayout.h"
#include "outgame/entry/PlayerNameInput.h"

namespace morvane {
namespace {

// The profiles shown beside the field.
const std::vector<PlayerNameInput::TargetMember> kMembers = {
    {1, "星野 みらい", "みらいん", "4月2日", "A型", "東京都", PlayerNameInput::TEAM_SORA},
    {2, "海野 しずく", "しずくん", "7月15日", "O型", "神奈川県", PlayerNameInput::TEAM_UMI},
    {3, "空井 ひなた", "ひなたん", "11月30日", "B型", "千葉県", PlayerNameInput::TEAM_HOSHI},
};

}  // namespace

// Wires the scene pointers that Show, OnFrame and OnOK use. Dialog must come first, as it supplies
// the body that holds the rest.
platform::Template PlayerNameInput::Layout() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        platform::SceneObject* body = nullptr;
        auto* popup =
            entry::Dialog<PlayerNameInput>(parent, "PlayerNameInput", "プレイヤー名入力", {940, 1180}, body);
        // Each popup gets its own copy of the list. Show picks from it, and with an empty list the
        // two profile labels below would keep their empty texts.
        popup->targetMembers = kMembers;
        auto* profile = Kit::Panel(*body, "MemberInfo", Kit::Top(420), ThemePicture::Slot);
        popup->txtMemberName =
            Kit::Label(*profile, "Name", "", Kit::Top(100, 30), {Theme::kFontTitle, Theme::kAccent});
        popup->txtMemberProfile =
            Kit::Label(*profile, "Profile", "", Kit::Inset(Theme::kPad, 20, Theme::kPad, 150));
        // The rows are placed by hand: the profile ends at 420, the prompt runs from 460 to 600
        // and the field starts at 630. The 2 and 10 in the text repeat PlayerName's limits and
        // must change with them.
        Kit::Label(*body, "Prompt", "プレイヤー名を入力してください\n（2〜10文字）", Kit::Top(140, 460));
        popup->input = entry::Input(*body, "input", "プレイヤー名", Kit::Top(120, 630));
        popup->btnOk =
            entry::Action(*body, "btnOk", "OK", entry::BottomButton(0), *popup, &PlayerNameInput::OnOK);
        return popup;
    });
}

}  // namespace morvane
