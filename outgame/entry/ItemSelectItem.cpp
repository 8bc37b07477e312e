/*
 * Shows one ticket and reports taps on it. SetData fills both looks and lets the count choose
 * which one is visible, so a count of 0 shows the inactive look.
 */
#include "outgame/entry/ItemSelectItem.h"

#include "platform/ui/Text.h"

namespace morvane {
namespace {

void Fill(ItemSelectItem::DrawItemData& look, const std::string& name, int count) {
    if (look.txtName) look.txtName->SetText(name);
    if (look.txtNum) look.txtNum->SetText(std::to_string(count));
}

}  // namespace

void ItemSelectItem::SetData(int itemType, const std::string& name, int itemId, int count,
                             OnClickItem onClick) {
    type = itemType;
    id = itemId;
    onClickItem = std::move(onClick);
    Fill(activeItem, name, count);
    Fill(inactiveItem, name, count);
    if (activeItem.objParent) activeItem.objParent->SetActive(count > 0);
    if (inactiveItem.objParent) inactiveItem.objParent->SetActive(count <= 0);
    SetSelected(false);
}

void ItemSelectItem::SetSelected(bool on) {
    isOn = on;
    if (object_selected) object_selected->SetActive(on);
}

void ItemSelectItem::UpdateBonus(int level) {
    // A level outside the badge list becomes -1, which matches no index and hides them all: with
    // five badges, level 4 shows the last and level 5 none.
    shownBonus = level >= 0 && static_cast<size_t>(level) < bonus.size() ? level : -1;
    for (size_t i = 0; i < bonus.size(); ++i) bonus[i]->SetActive(static_cast<int>(i) == shownBonus);
}

// Passes the tap on whatever the count is and leaves the selection mark alone.
void ItemSelectItem::OnClick() {
    if (onClickItem) onClickItem(*this);
}

}  // namespace morvane
