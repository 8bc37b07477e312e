/*
 * Both buttons close the dialog, which runs the finish callback, and then load the title.
 */
#include "ui/popup/DialogMaintenance.h"

#include <utility>

#include "data/MasterData.h"
#include "platform/services/UrlOpener.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogMaintenance::Close() {
    // The member is emptied before the call, so a callback that closes the dialog again does not
    // run twice.
    if (auto finish = std::exchange(onFinish, nullptr)) finish();
    AbstractPopup::Close();
}

void DialogMaintenance::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
    LoadTitle();
}

void DialogMaintenance::OnTwitter() {
    AudioManager::PlayButtonSE();
    Close();
    LoadTitle();
    const std::string url = MasterData::Instance().mstUrlList->GetUrl(MstUrl::TWITTER);
    if (!url.empty()) platform::UrlOpener::Current().Open(url);
}

}  // namespace morvane
