#pragma once

#include <functional>
#include <string>

#include "outgame/entry/SecretLabel.h"
#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace morvane {

// The data-transfer entrance: takes an account over on this device by mail address and password or by
// LINE login; the title then logs the taken-over account in.
class AccountTransferEntrance : public AbstractPopup {
public:
    using OnFinish = std::function<void(bool transferred)>;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::SceneObject* goTransferMail = nullptr;
    platform::SceneObject* goTransferLine = nullptr;
    platform::SceneObject* goTransferApple = nullptr;
    OnFinish onFinish;
    bool transfer = false;

    void ShowTransferEntrance(OnFinish finish);
    void OnTransferMail();
    void OnTransferLine();
    void OnClose();
};

// The mail transfer form.
class AccountTransfer : public AbstractPopup {
public:
    using OnFinish = std::function<void(bool transferred)>;
    static constexpr const char* NEW_LINE_STRING = "\n";
    static constexpr const char* CAUTION_STATEMENT = "※以下は削除しないで下さい ";
    static constexpr const char* kSupportSubject = "ZEP52パーティ【ログイン・パスワード再発行】";
    static constexpr size_t kMailMin = 5, kMailMax = 200, kPasswordMin = 8, kPasswordMax = 16;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::InputField* inputMailAdress = nullptr;
    platform::InputField* inputPassword = nullptr;
    platform::Button* btn_OK = nullptr;
    platform::Template confirmTemplate;

    std::string mailadress;
    std::string password;
    OnFinish onFinish;

    void Show(OnFinish finish);
    static bool IsCorrect(const std::string& mail, const std::string& password);
    // The body of the support mail for a forgotten password.
    static std::string SupportBody(const std::string& encryptUserId);
    void OnRevealPassword();
    void OnOK();
    void OnCancel();
    void OnSupport();

protected:
    void OnFrame() override;
};

// The confirmation of the mail transfer.
class AccountTransferConf : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* textMailAdress = nullptr;
    SecretLabel textPassword;
    std::string mailadress;

    void SetData(const std::string& mail, const std::string& secret);
    void OnRevealPassword() { textPassword.Toggle(); }
    void OnOK();
    void OnCancel();

private:
    void SendTransfer();
};

// The completion of a transfer; its OK returns to the title, which logs the account in.
class AccountTransferComp : public AbstractPopup {
public:
    enum transferType : int { mail = 0, line = 1, apple = 2 };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::SceneObject* goMail = nullptr;
    platform::SceneObject* goLine = nullptr;
    platform::SceneObject* goApple = nullptr;
    platform::SceneObject* goMember = nullptr;

    void ShowTransferComp(int type);
    void OnOK();

protected:
    void OnCreate() override;
};

}  // namespace morvane
