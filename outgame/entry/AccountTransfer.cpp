/*
 * Moves an existing account to this device, either by mail address and transfer password or by
 * LINE login. The mail path goes from the entrance to the input form, then to a confirmation that
 * sends the request; the LINE path sends it straight after the login. Both first make sure through
 * WithDeviceKey that a device key exists, and both end in the completion popup, whose OK returns
 * to the title. The busy overlay is shared by the chained requests, so each branch that ends a
 * chain has to hide it.
 */
#include "outgame/entry/AccountTransfer.h"

#include <cstdlib>

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "data/MasterData.h"
#include "outgame/entry/PlayerName.h"
#include "outgame/entry/TitleScene.h"
#include "platform/services/SocialLogin.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

const std::vector<std::string> kLineScopes = {"profile", "openid"};
constexpr const char* kLineCancelled = "LINEログインがキャンセルされました。";

void ShowBusy(float delay) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(delay);
}

void HideBusy() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
}

void ShowError(ClientBase::RESULTTYPE result, Protocol& protocol) {
    if (MenuPopup* popup = MenuPopup::Instance()) popup->ShowAPIErrorDialog(result, protocol, nullptr);
}

// Both bounds are inclusive, and the length is counted in UTF-16 units instead of bytes: "あ"
// counts as 1, although it takes 3 bytes in UTF-8.
bool Within(const std::string& text, size_t min, size_t max) {
    const size_t length = PlayerName::Utf16Length(text);
    return length >= min && length <= max;
}

// Runs `then` once the device has a device key, asking for one first when it has none; a refused key
// shows its error (and `onKeyFailed` runs).
void WithDeviceKey(std::function<void()> then, std::function<void()> onKeyFailed) {
    // With a key present, the continuation runs at once, inside this call.
    if (GameData::Instance().checkDeviceKey()) {
        then();
        return;
    }
    Client* client = Client::Instance();
    auto done = [then, onKeyFailed](ClientBase::RESULTTYPE result,
                                    const std::shared_ptr<Protocol>& protocol) {
        // The overlay is left up on success, because the continuation sends its own request and
        // takes over showing and hiding it.
        if (result == ClientBase::SUCCESS) {
            then();
            return;
        }
        HideBusy();
        // The callback runs before the error is shown, so a popup it closes is gone before the
        // dialog opens.
        if (onKeyFailed) onKeyFailed();
        ShowError(result, *protocol);
    };
    if (client && client->CreateDeviceKey(done)) {
        ShowBusy(1.0f);
    } else {
        // When the key request cannot start, neither callback runs; the overlay is removed and the
        // caller's popup stays as it is.
        HideBusy();
    }
}

// The device and system the support mail names.
std::string SystemLanguage() {
    const char* lang = std::getenv("LANG");
    // An unset and an empty LANG both give "unknown".
    return lang && *lang ? lang : "unknown";
}

}  // namespace

void AccountTransferEntrance::ShowTransferEntrance(OnFinish finish) {
    onFinish = std::move(finish);
    // Reset on every showing, since OnClose reports this flag to the caller.
    transfer = false;
    if (goTransferApple) goTransferApple->SetActive(false);
    if (goTransferMail) goTransferMail->SetActive(true);
    if (goTransferLine) goTransferLine->SetActive(true);
}

void AccountTransferEntrance::OnTransferMail() {
    AudioManager::PlayButtonSE();
    if (MenuPopup* popup = MenuPopup::Instance()) {
        popup->ShowAccountTransfer(
            platform::Guard(RefAs<AccountTransferEntrance>(),
                            [](AccountTransferEntrance& self, bool done) { self.transfer = done; }));
    }
}

void AccountTransferEntrance::OnTransferLine() {
    AudioManager::PlayButtonSE();
    ShowBusy(0);
    platform::SocialLogin::Current().Login(kLineScopes, [](const platform::SocialLogin::Result& login) {
        if (!login.succeeded) {
            HideBusy();
            if (MenuPopup* popup = MenuPopup::Instance())
                popup->ShowDialogOK("", kLineCancelled, nullptr, false);
            return;
        }
        // The token is copied out because login is a reference owned by the callback, while the
        // transfer may start later, after the device key has arrived.
        const std::string token = login.accessToken;
        WithDeviceKey(
            [token] {
                Client* client = Client::Instance();
                auto done = [](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
                    HideBusy();
                    MenuPopup* popup = MenuPopup::Instance();
                    if (!popup) return;
                    // Closing everything comes before the result is shown; the other way round,
                    // the error or completion popup would be closed as well.
                    popup->CloseAll();
                    if (result != ClientBase::SUCCESS) {
                        ShowError(result, *protocol);
                        return;
                    }
                    popup->ShowAccountTransferComp(AccountTransferComp::line);
                };
                if (client && client->TransferGameDataByLine(token, done)) {
                    ShowBusy(1.0f);
                } else {
                    HideBusy();
                }
            },
            nullptr);
    });
}

void AccountTransferEntrance::OnClose() {
    AudioManager::PlayButtonSE();
    // The callback and the flag are taken into locals before Close, so nothing after it reads this
    // popup's members. The callback runs last and can open another popup.
    OnFinish finish = std::move(onFinish);
    const bool transferred = transfer;
    Close();
    if (finish) finish(transferred);
}

void AccountTransfer::Show(OnFinish finish) {
    onFinish = std::move(finish);
    if (inputPassword) inputPassword->contentType = platform::InputField::ContentType::Password;
}

// Checks lengths alone, not the form of the address; whether mail and password match an account is
// for the server to decide.
bool AccountTransfer::IsCorrect(const std::string& mail, const std::string& secret) {
    return Within(mail, kMailMin, kMailMax) && Within(secret, kPasswordMin, kPasswordMax);
}

// The fields are polled each frame, so the members hold the current input and the OK button
// follows it without change listeners.
void AccountTransfer::OnFrame() {
    if (inputMailAdress) mailadress = inputMailAdress->GetText();
    if (inputPassword) password = inputPassword->GetText();
    if (btn_OK) btn_OK->SetInteractable(IsCorrect(mailadress, password));
}

void AccountTransfer::OnRevealPassword() {
    if (!inputPassword) return;
    using Type = platform::InputField::ContentType;
    inputPassword->contentType =
        inputPassword->contentType == Type::Password ? Type::Standard : Type::Password;
    // The unchanged text is set again so that the field redraws in the new mode, without telling
    // listeners of an edit that did not happen.
    inputPassword->SetTextWithoutNotify(inputPassword->GetText());
}

void AccountTransfer::OnOK() {
    // Repeats the button's check, so a direct call with input of the wrong length does nothing.
    if (!IsCorrect(mailadress, password)) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popup = MenuPopup::Instance();
    // The confirmation opens on top while this form stays beneath it with its input, so cancelling
    // there leads back here.
    if (auto* confirm = popup ? popup->AddChild<AccountTransferConf>(confirmTemplate, false) : nullptr)
        confirm->SetData(mailadress, password);
}

void AccountTransfer::OnCancel() {
    AudioManager::PlayCancelSE();
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(false);
}

// The first part has headings for the player to complete: name and rank, registered mail, and
// secret answer. The device, system, language and user id at the end are filled in here, so
// support can identify the account without asking.
std::string AccountTransfer::SupportBody(const std::string& encryptUserId) {
    const std::string n = NEW_LINE_STRING;
    return "1.「設定されているプレイヤー名と現在のランク」" + n + "プレイヤー名： " + n + "ランク： " + n +
           n + "2.「登録メールアドレス」 " + n + n + "3.「秘密の質問の答え」 " + n + n + n +
           CAUTION_STATEMENT + n + n + "Device   : " + ClientBase::Configured().deviceModel + n +
           "OS       : " + GameData::Instance().osVer + n + "Language : " + SystemLanguage() + n +
           "UserId：" + encryptUserId + n + n;
}

// The form closes and reports false before the mail program opens, because asking support is not a
// finished transfer.
void AccountTransfer::OnSupport() {
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(false);
    const std::string address = MasterData::Instance().mstUrlList->GetUrl(MstUrl::SUPPORT_MAILADDRESS);
    Utility::OpenMailer(address, kSupportSubject, SupportBody(GameData::Instance().encryptUserId));
}

void AccountTransferConf::SetData(const std::string& mail, const std::string& secret) {
    mailadress = mail;
    // The address is shown literally, with markup off, whereas the password goes into a secret
    // label that also keeps it for SendTransfer.
    if (textMailAdress) {
        textMailAdress->richText = false;
        textMailAdress->SetText(mail);
    }
    textPassword.Set(secret);
}

void AccountTransferConf::OnOK() {
    AudioManager::PlayButtonSE();
    // Both continuations are guarded by a reference to this popup, since the key reply can come
    // after it has closed. A refused key closes the confirmation before the error appears.
    WithDeviceKey(
        platform::Guard(RefAs<AccountTransferConf>(), [](AccountTransferConf& self) { self.SendTransfer(); }),
        platform::Guard(RefAs<AccountTransferConf>(), [](AccountTransferConf& self) { self.Close(); }));
}

void AccountTransferConf::SendTransfer() {
    Client* client = Client::Instance();
    auto done = platform::Guard(RefAs<AccountTransferConf>(),
                                [](AccountTransferConf& self, ClientBase::RESULTTYPE result,
                                   const std::shared_ptr<Protocol>& protocol) {
                                    HideBusy();
                                    // This popup closes on either result. After a failure the
                                    // input form is still open below the error, so the entry can
                                    // be corrected; after a success CloseAll removes it too.
                                    self.Close();
                                    if (result != ClientBase::SUCCESS) {
                                        ShowError(result, *protocol);
                                        return;
                                    }
                                    if (MenuPopup* popup = MenuPopup::Instance()) {
                                        popup->CloseAll();
                                        popup->ShowAccountTransferComp(AccountTransferComp::mail);
                                    }
                                });
    if (client && client->TransferGameData(ClientBase::Configured().deviceModel, mailadress,
                                           textPassword.Secret(), done)) {
        ShowBusy(1.0f);
    } else {
        HideBusy();
    }
}

void AccountTransferConf::OnCancel() {
    AudioManager::PlayCancelSE();
    Close();
}

void AccountTransferComp::OnCreate() {
    // All variants start hidden, because ShowTransferComp activates at most one and hides none.
    for (platform::SceneObject* variant : {goMail, goLine, goApple, goMember}) {
        if (variant) variant->SetActive(false);
    }
}

void AccountTransferComp::ShowTransferComp(int type) {
    const userData* data = GameData::Instance()._userData.get();
    platform::SceneObject* variant = nullptr;
    // This test comes first and overrides the type: a LINE transfer to such an account shows
    // goMember, not goLine. A type that matches no branch leaves all variants hidden.
    if (data && data->IsIdolAccount()) {
        variant = goMember;
    } else if (type == line) {
        variant = goLine;
    } else if (type == apple) {
        variant = goApple;
    } else if (type == mail) {
        variant = goMail;
    }
    if (variant) variant->SetActive(true);
}

void AccountTransferComp::OnOK() {
    AudioManager::PlayButtonSE();
    // The flag is set before the title is shown again, so code that runs from ShowTitle already
    // sees it.
    GameData::Instance().accountTransfer = true;
    if (MenuPopup* popup = MenuPopup::Instance()) popup->CloseAll();
    if (TitleScene* scene = TitleScene::Instance()) scene->ShowTitle(true);
}

}  // namespace morvane
