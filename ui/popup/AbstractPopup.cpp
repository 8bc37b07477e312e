/*
 * Closing goes through the current MenuPopup, or destroys the popup directly when there is no
 * manager to ask.
 */
#include "ui/popup/AbstractPopup.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void AbstractPopup::Close() {
    if (MenuPopup* manager = MenuPopup::Instance()) {
        manager->Close(this);
    } else {
        platform::Destroy(this);
    }
}

void AbstractPopup::LoadTitle() {
    GameData::Instance().selectScene = ScreenId::TITLE;
    Main::LoadMenu();
}

}  // namespace morvane
