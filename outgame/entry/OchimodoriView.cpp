/*
 * Counts a timeout down in OnFrame and then swaps the rejoining text for the failure text and the
 * OK button.
 */
#include "outgame/entry/OchimodoriView.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void OchimodoriView::Show(float timeout, OnFinish finish) {
    onFinish = std::move(finish);
    if (text_desc) text_desc->SetText(kRejoining);
    if (btn_ok) btn_ok->SetActive(false);
    timeOutTimer = timeout;
}

void OchimodoriView::OnFrame() {
    // Zero means stopped, so the failure is shown once per Show.
    if (timeOutTimer <= 0) return;
    timeOutTimer -= GetRuntime()->DeltaTime();
    if (timeOutTimer > 0) return;
    timeOutTimer = 0;
    if (text_desc) text_desc->SetText(kFailed);
    if (btn_ok) btn_ok->SetActive(true);
}

void OchimodoriView::OnOK() {
    if (!onFinish) return;
    AudioManager::PlayButtonSE();
    // The callback runs from a local, so it may destroy this popup.
    OnFinish finish = std::move(onFinish);
    finish();
}

}  // namespace morvane
