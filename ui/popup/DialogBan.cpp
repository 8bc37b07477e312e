#include "ui/popup/DialogBan.h"

#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogBan::Show(const std::string& message) {
    if (txtMessage) txtMessage->SetText(message);
}

void DialogBan::OnOk() {
    AudioManager::PlayButtonSE();
    Close();
    LoadTitle();
}

}  // namespace morvane
