/*
 * OnClose closes this popup alone, while OnShop clears them all before switching screens and skips
 * either step when its manager is absent.
 */
#include "ui/popup/DialogHeartNothing.h"

#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/OutgameScreens.h"

namespace morvane {

void DialogHeartNothing::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

void DialogHeartNothing::OnShop() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->CloseAll();
    if (OutgameScreens* screens = OutgameScreens::Current()) screens->ShowShop();
}

}  // namespace morvane
