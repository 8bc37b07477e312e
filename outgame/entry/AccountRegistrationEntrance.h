#pragma once

#include <string>

#include "outgame/entry/SecretLabel.h"
#include "platform/runtime/Template.h"
#include "ui/popup/AbstractPopup.h"

namespace platform {
class Text;
}

namespace morvane {

// The account-link entrance: the player's user id and the state of the two ways to keep the account
// (a registered mail address with its transfer password, a linked LINE login). The password is masked
// until revealed and reaches the clipboard only on the copy button.
class AccountRegistrationEntrance : public AbstractPopup {
public:
    struct Registration {
        platform::SceneObject* goParent = nullptr;
        platform::Text* txtMail = nullptr;
        SecretLabel txtPass;
    };
    static constexpr const char* kLineCancelled = "LINEログインがキャンセルされました。";
    static constexpr const char* kLineUnlinked = "LINE連携を解除しました。";
    static constexpr const char* kLogoutFailed = "LINEログアウトが失敗しました。\n";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* txtUserId = nullptr;
    platform::Text* txtPlayerName = nullptr;
    platform::SceneObject* goActive = nullptr;
    platform::SceneObject* goWait = nullptr;
    Registration registration;
    platform::SceneObject* lineParent = nullptr;
    platform::SceneObject* lineWait = nullptr;
    platform::SceneObject* goAppleParent = nullptr;
    // The "copied" mark.
    platform::SceneObject* goAnimation = nullptr;

    // The values last shown.
    bool canRegisterAccount = false;
    std::string password;
    std::string mailAddress;
    bool canRegisterLineAccount = false;
    bool canRegisterAppleAccount = false;

    void ShowEntrance();
    void OnMailRegistration();
    void OnLineRegistration();
    void OnUnLineRegistration();
    void OnRevealPassword() { registration.txtPass.Toggle(); }
    void OnCopyUserId();
    void OnCopyPassword();
    void HideAnimation();
    void OnClose();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Refresh();
    void Copy(const std::string& text);
};

}  // namespace morvane
