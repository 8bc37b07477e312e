/*
 * Answers the buttons of the main menu. Each handler starts with Pressed, which plays the button
 * sound, and those that lead to another popup use the manager it returns. The options, account,
 * help and support handlers call Close before the next popup is shown, while the title, social
 * page and legal text handlers do not call it.
 */
#include "outgame/entry/MenuMenu.h"

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/entry/TitleScene.h"
#include "platform/services/UrlOpener.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The button sound, then the popup manager (null when the scene has none).
MenuPopup* Pressed() {
    AudioManager::PlayButtonSE();
    return MenuPopup::Instance();
}

}  // namespace

void MenuMenu::OnFirstFrame() {
    const userData* data = GameData::Instance()._userData.get();
    // Without user data the condition is false and the object is hidden; data is tested first so
    // that a null pointer is never read.
    if (registrationMember) registrationMember->SetActive(data && data->userType != userData::userAccount);
}

void MenuMenu::OnClose() {
    Pressed();
    Close();
}

void MenuMenu::OnOptin() {
    MenuPopup* popup = Pressed();
    // After Close only the local pointer is used, so nothing below depends on this menu's own
    // state.
    Close();
    if (popup) popup->ShowOption();
}

void MenuMenu::OnAccountRegistration() {
    MenuPopup* popup = Pressed();
    Close();
    if (popup) popup->ShowAccountRegistrationEntrance();
}

void MenuMenu::OnAccountTransfer() {
    MenuPopup* popup = Pressed();
    Close();
    if (popup) popup->ShowAccountTransferEntrance(nullptr);
}

void MenuMenu::OnHelpedia() {
    MenuPopup* popup = Pressed();
    Close();
    if (popup) popup->ShowHelp();
}

void MenuMenu::OnSupport() {
    MenuPopup* popup = Pressed();
    Close();
    if (popup) popup->ShowSupport();
}

void MenuMenu::OnTitle() {
    Pressed();
    if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(false);
}

void MenuMenu::OnTwitter() {
    Pressed();
    const std::string url = MasterData::Instance().mstUrlList->GetUrl(MstUrl::TWITTER);
    // With an empty address the press is heard but no page opens.
    if (!url.empty()) platform::UrlOpener::Current().Open(url);
}

void MenuMenu::OnRiyoukiyaku() {
    if (MenuPopup* popup = Pressed()) popup->ShowRiyoukiyaku(false, nullptr);
}

void MenuMenu::OnPrivacyPolicy() {
    if (MenuPopup* popup = Pressed()) popup->ShowPrivacyPolicy(false, nullptr);
}

}  // namespace morvane
