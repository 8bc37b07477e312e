/*
 * Fills in and reveals a popup that starts hidden; one tap then plays the sound, closes and runs
 * the stored callback.
 */
#include "ui/popup/DialogOK.h"

#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogOK::Show(const std::string& /*title*/, const std::string& body, MenuPopup::OnOkDelegate ok) {
    if (text_body) text_body->SetText(body);
    onOK = std::move(ok);
    SetActive(true);
}

void DialogOK::OnOK() {
    AudioManager::PlayButtonSE();
    Close();
    if (onOK) onOK();
}

}  // namespace morvane
