/*
 * Keeps OK locked to the check box frame by frame, and passes the player's answer to the stored
 * callback once the popup has closed.
 */
#include "outgame/entry/DialogAccountClear.h"

#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogAccountClear::OnFrame() {
    if (btnOK) btnOK->SetInteractable(toggleCheck && toggleCheck->IsOn());
}

void DialogAccountClear::OnChangeCheck() {
    AudioManager::PlayButtonSE();
}

void DialogAccountClear::OnOK() {
    // Checked again because the button is refreshed only once per frame, so a tap may come before
    // it follows the box.
    if (!toggleCheck || !toggleCheck->IsOn()) return;
    AudioManager::PlayButtonSE();
    OnClose(true);
}

void DialogAccountClear::OnCancel() {
    AudioManager::PlayCancelSE();
    OnClose(false);
}

void DialogAccountClear::OnClose(bool yes) {
    // Taken into a local before Close, so the call below needs no member of the closed popup.
    MenuPopup::OnOkCancelDelegate answer = std::move(onOkCancel);
    Close();
    if (answer) answer(yes);
}

void DialogAccountClearComp::OnClose() {
    AudioManager::PlayButtonSE();
    MenuPopup::OnOkDelegate ok = std::move(onOk);
    Close();
    if (ok) ok();
}

}  // namespace morvane
