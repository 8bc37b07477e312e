/*
 * Runs the account-link popup: it shows the player's id, name, mail and LINE state, and starts
 * linking, unlinking and copying. ShowEntrance fills the fixed texts and calls Refresh, which
 * copies the account fields out of GameData and switches the matching blocks on. The server
 * callbacks never touch the widgets. OnFrame compares the copies with GameData and calls Refresh
 * again when a field differs, so a reply that changes the user data reaches the screen on a later
 * frame. The LINE paths go through the social login first and then the game server, with the busy
 * overlay spanning the waits.
 */
#include "outgame/entry/AccountRegistrationEntrance.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/entry/AccountRegistration.h"
#include "platform/services/Clipboard.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

const std::vector<std::string> kLineScopes = {"profile", "openid"};

void ShowBusy(float delay) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(delay);
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

void Tell(const std::string& text) {
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowDialogOK("", text, nullptr, false);
}

// The reply of a request of the entrance: the busy overlay goes, a failure shows the standard dialog.
ClientBase::OnResultDelegate Reply(std::function<void()> onSuccess) {
    // The overlay is hidden before either branch so that it does not cover the popup that follows.
    // A failed result dereferences protocol, so it must come with one.
    return [onSuccess = std::move(onSuccess)](ClientBase::RESULTTYPE result,
                                              const std::shared_ptr<Protocol>& protocol) {
        HideBusy();
        if (result == ClientBase::SUCCESS) {
            onSuccess();
        } else if (MenuPopup* popup = MenuPopup::Instance()) {
            popup->ShowAPIErrorDialog(result, *protocol, nullptr);
        }
    };
}

void SetText(platform::Text* text, const std::string& value) {
    if (!text) return;
    // With rich text off, a name or address containing markup tags is shown as typed.
    text->richText = false;
    text->SetText(value);
}

}  // namespace

void AccountRegistrationEntrance::OnCreate() {
    // Refresh does not switch this block on again; it merely keeps the Apple flag up to date.
    if (goAppleParent) goAppleParent->SetActive(false);
}

void AccountRegistrationEntrance::ShowEntrance() {
    const GameData& game = GameData::Instance();
    SetText(txtUserId, game.encryptUserId);
    SetText(txtPlayerName, game._userData ? game._userData->playerName : std::string());
    Refresh();
}

// Exactly one mail case is chosen per call: registration open, nothing registered and closed, or
// registered. With canRegisterAccount false and a mail address present, the third case fills the
// texts and shows the registration block. Without user data everything stays as it was.
void AccountRegistrationEntrance::Refresh() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) return;
    canRegisterAccount = data->canRegisterAccount;
    password = data->password;
    mailAddress = data->mailAddress;
    if (canRegisterAccount) {
        if (goActive) goActive->SetActive(true);
    } else if (password.empty() && mailAddress.empty()) {
        if (goWait) goWait->SetActive(true);
    } else {
        SetText(registration.txtMail, mailAddress);
        registration.txtPass.Set(password);
        if (registration.goParent) registration.goParent->SetActive(true);
    }
    canRegisterLineAccount = data->canRegisterLineAccount;
    if (lineWait) lineWait->SetActive(!canRegisterLineAccount);
    canRegisterAppleAccount = data->canRegisterAppleAccount;
}

void AccountRegistrationEntrance::OnFrame() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data) return;
    // This list must match the fields Refresh copies. A field copied but not compared would go
    // stale on screen.
    if (data->password != password || data->mailAddress != mailAddress ||
        data->canRegisterAccount != canRegisterAccount ||
        data->canRegisterLineAccount != canRegisterLineAccount ||
        data->canRegisterAppleAccount != canRegisterAppleAccount)
        Refresh();
}

void AccountRegistrationEntrance::OnMailRegistration() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowAccountRegistrationAttention();
}

void AccountRegistrationEntrance::OnLineRegistration() {
    if (!canRegisterLineAccount) return;
    AudioManager::PlayButtonSE();
    // The overlay goes up before the login and, when that succeeds, stays up until the server's
    // reply.
    ShowBusy(0);
    // The callback captures nothing, so it does not depend on this popup still being open when the
    // login returns.
    platform::SocialLogin::Current().Login(kLineScopes, [](const platform::SocialLogin::Result& login) {
        Client* client = Client::Instance();
        if (!login.succeeded || !client) {
            HideBusy();
            Tell(kLineCancelled);
            return;
        }
        auto done = Reply([] {
            if (MenuPopup* popup = MenuPopup::Instance())
                popup->ShowAccountRegistrationComp(AccountRegistrationComp::line, false, nullptr);
        });
        // A false return is handled as a request that did not start, so the overlay is taken down
        // here instead of in Reply.
        if (!client->RegisterLineAccount(login.accessToken, done)) HideBusy();
    });
}

void AccountRegistrationEntrance::OnUnLineRegistration() {
    if (canRegisterLineAccount) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popup = MenuPopup::Instance();
    if (!popup) return;
    popup->ShowAccountRegistrationComp(AccountRegistrationComp::line, true, [](bool unlink) {
        if (!unlink) return;
        // The logout comes before the server request: if it fails, the function returns and the
        // account stays linked on the server.
        platform::SocialLogin::Current().Logout([](const platform::SocialLogin::Result& logout) {
            Client* client = Client::Instance();
            if (!logout.succeeded) {
                Tell(kLogoutFailed + logout.message);
                return;
            }
            if (client && client->CancelLineAccount(Reply([] { Tell(kLineUnlinked); }))) ShowBusy(1.0f);
        });
    });
}

void AccountRegistrationEntrance::Copy(const std::string& text) {
    AudioManager::PlayButtonSE();
    platform::Clipboard::Current().SetText(text);
    if (goAnimation) goAnimation->SetActive(true);
}

void AccountRegistrationEntrance::OnCopyUserId() {
    const std::string& userId = GameData::Instance().encryptUserId;
    // An id of "-" is treated as nothing to copy; returning before Copy also skips the sound and
    // the mark.
    if (userId == "-") return;
    Copy(userId);
}

void AccountRegistrationEntrance::OnCopyPassword() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data || data->password.empty()) return;
    Copy(data->password);
}

void AccountRegistrationEntrance::HideAnimation() {
    if (goAnimation) goAnimation->SetActive(false);
}

void AccountRegistrationEntrance::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
