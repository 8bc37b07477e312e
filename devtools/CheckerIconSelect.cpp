/*
 * Browses the player icons by group. Initialize groups the master table and fills the dropdown; a
 * dropdown change rebuilds the content with one item per icon of the chosen group, and a tap on an
 * item writes its name into the shared text.
 */
#include "devtools/CheckerIconSelect.h"

#include "data/MasterData.h"
#include "platform//ui/Dropdown.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/IconManager.h"

namespace morvane {

void CheckerIconSelectItem::Set(const MstIcon& icon, std::function<void(const MstIcon&)> onClick) {
    // The item keeps its own copy for the tap, as the record passed in belongs to a list that is
    // gone once the rebuild ends.
    mstIcon = icon;
    onClickIcon = std::move(onClick);
    if (txtId) txtId->SetText(std::to_string(icon.iconId));
    checker::LoadPicture(icon_face, &IconManager::GetPlayerIcon, icon.iconId);
}

void CheckerIconSelectItem::OnClick() {
    if (onClickIcon) onClickIcon(mstIcon);
}

void CheckerIconSelect::Initialize() {
    const auto& icons = MasterData::Instance().mstIconList;
    // Integer division makes the group: ids 10001 and 19999 both fall under "1", 20000 under "2".
    if (icons) iconGroup = checker::GroupBy(*icons, [](const MstIcon& icon) { return icon.iconId / 10000; });
    if (ddIcon) checker::SetOptions(*ddIcon, checker::GroupOptions(iconGroup));
}

void CheckerIconSelect::OnChangeIcon(int value) {
    AudioManager::PlayButtonSE();
    const std::vector<MstIcon> icons = checker::GroupPick(iconGroup, value);
    // Checked before anything is destroyed, so an option without icons leaves the present ones in
    // place.
    if (icons.empty() || !content) return;
    // The name shown belongs to an icon of the group being replaced.
    if (txtIconName) txtIconName->SetText("");
    checker::DestroyChildren(*content);
    // Checked at the tap, so an item's callback does nothing once the browser is gone.
    const auto self = RefAs<CheckerIconSelect>();
    for (const MstIcon& icon : icons) {
        auto* item = platform::Instantiate<CheckerIconSelectItem>(templateItem, content);
        if (!item) continue;
        item->Set(icon, [self](const MstIcon& tapped) {
            CheckerIconSelect* browser = self.Get();
            if (!browser) return;
            AudioManager::PlayButtonSE();
            if (browser->txtIconName) browser->txtIconName->SetText(tapped.iconName);
        });
    }
}

void CheckerIconSelect::OnIconGroupChange(bool isNext) {
    if (ddIcon) checker::MoveOption(*ddIcon, isNext);
}

void CheckerIconSelect::OnClose() {
    AudioManager::PlayCancelSE();
    Close();
}

}  // namespace morvane
