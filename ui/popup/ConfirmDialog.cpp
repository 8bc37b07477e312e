/*
 * OnOK and OnCancel differ only in their sound and the flag given to Answer, which accepts an
 * unset callback.
 */
#include "ui/popup/ConfirmDialog.h"

#include "ui/audio/AudioManager.h"

namespace morvane {

void ConfirmDialog::OnOK() {
    AudioManager::PlayButtonSE();
    Answer(true);
}

void ConfirmDialog::OnCancel() {
    AudioManager::PlayCancelSE();
    Answer(false);
}

void ConfirmDialog::Answer(bool ok) {
    Close();
    if (onOkCancel) onOkCancel(ok);
}

}  // namespace morvane
