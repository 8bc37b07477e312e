/*
 * Switches one popup between three fixed message objects and a text from the server. Each switch
 * hides everything first, so an open dialog can change its message without the old one staying
 * visible. The collection button closes and then runs the stored callback, while the close button
 * only closes.
 */
#include "ui/popup/DialogWarningFavoriteDeck.h"

#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogWarningFavoriteDeck::ErrorMsg::SetMsg(const std::string& message) {
    if (txtMsg) txtMsg->SetText(message);
    if (node) node->SetActive(true);
}

void DialogWarningFavoriteDeck::Initialize() {
    for (platform::SceneObject* message : {noSetCardMsg, noGbtMsg, outOfTermMsg, errorMsg.node}) {
        if (message) message->SetActive(false);
    }
    if (errorMsg.txtMsg) errorMsg.txtMsg->SetText("");
}

void DialogWarningFavoriteDeck::ShowOnly(platform::SceneObject* message, MenuPopup::OnOkDelegate onOk) {
    Initialize();
    onOkDelegate = std::move(onOk);
    if (message) message->SetActive(true);
}

void DialogWarningFavoriteDeck::ShowNoSetCard() {
    Initialize();
    if (noSetCardMsg) noSetCardMsg->SetActive(true);
}

void DialogWarningFavoriteDeck::ShowNoGbt(MenuPopup::OnOkDelegate onOk) {
    ShowOnly(noGbtMsg, std::move(onOk));
}

void DialogWarningFavoriteDeck::ShowOutOfTerm(MenuPopup::OnOkDelegate onOk) {
    ShowOnly(outOfTermMsg, std::move(onOk));
}

void DialogWarningFavoriteDeck::ShowExtraDeckErrorMsg(const std::string& message,
                                                      MenuPopup::OnOkDelegate onOk) {
    // Null keeps the fixed messages hidden. SetMsg has to follow, because Initialize, run inside
    // this call, empties the server text.
    ShowOnly(nullptr, std::move(onOk));
    errorMsg.SetMsg(message);
}

void DialogWarningFavoriteDeck::OnCollection() {
    AudioManager::PlayButtonSE();
    Close();
    if (onOkDelegate) onOkDelegate();
}

void DialogWarningFavoriteDeck::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
