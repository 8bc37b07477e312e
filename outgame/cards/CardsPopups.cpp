// The popup manager's typed openers of the card popups.
#include "outgame/cards/ChangeItemSelect.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

AbstractPopup* MenuPopup::ShowChangeItem(int page) {
    auto* popup = AddChild<ChangeItemSelect>(changeItem, false);
    if (popup) popup->Show(page);
    return popup;
}

}  // namespace morvane
