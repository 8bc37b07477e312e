/*
 * Writes the current piece count in colour into its label, and on a press plays the button sound
 * and has MenuPopup, if there is one, explain the pieces.
 */
#include "outgame/events/GachaItemDia.h"

#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void GachaItemDia::Show(int nowCnt, int /*maxCnt*/) {
    if (txtNum) txtNum->SetText(platform::Format("<color=#FF91BC>{0}</color>", nowCnt));
}

void GachaItemDia::OnGachaDiaInfo() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowGachaDiaInfo();
}

}  // namespace morvane
