/*
 * Puts the removal question with the friend's name; both buttons end in OnClose, so a cancel
 * reaches the caller too, as false.
 */
#include "outgame/social/FriendRelease.h"

#include "ui/audio/AudioManager.h"

namespace morvane {

void FriendRelease::Show(const std::string& playerName, MenuPopup::OnOkCancelDelegate answer) {
    onOkCancel = std::move(answer);
    if (txtMsg) {
        // A player's name is shown as written.
        txtMsg->richText = false;
        txtMsg->SetText(playerName + "さんを\nフレンドから解除しますか？");
    }
}

void FriendRelease::OnClose(bool yes) {
    AudioManager::PlayButtonSE();
    Close();
    if (onOkCancel) onOkCancel(yes);
}

}  // namespace morvane
