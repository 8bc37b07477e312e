#pragma once

#include <functional>
#include <string>

#include "outgame/entry/SecretLabel.h"
#include "platform/runtime/Template.h"
#include "ui/popup/MenuPopup.h"

namespace platform {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace platform

namespace morvane {

// The mail registration form: a mail address with a secret question and its answer, recorded on the
// server so that the account can be taken over on another device. The answer is masked while typed
// unless the player reveals it.
class AccountRegistration : public AbstractPopup {
public:
    static constexpr size_t kMailMin = 5, kMailMax = 200, kAnswerMin = 1, kAnswerMax = 15;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::InputField* inputEmail = nullptr;
    platform::Dropdown* dropdownQuestion = nullptr;
    platform::InputField* inputAnswer = nullptr;
    platform::Button* buttonOK = nullptr;
    platform::Template confirmTemplate;

    std::string mailAddress;
    std::string answer;
    int questionId = 0;

    static bool IsCorrectAll(const std::string& mailAddress, const std::string& answer);
    void OnQuestionSelect(int index);
    void OnRevealAnswer();
    void OnOK();
    void OnCancel();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ReadInputs();
};

// The notice before the form; its OK opens the form.
class AccountRegistrationAttention : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();
    MenuPopup::OnOkDelegate onOk;
    void ShowRegistrationAttention(MenuPopup::OnOkDelegate ok) { onOk = std::move(ok); }
    void OnOK();
};

// The confirmation of the form: sends registerAccount once.
class AccountRegistrationConfirm : public AbstractPopup {
public:
    // 0 failed (the form stays), 1 registered (the form closes).
    using OnFinish = std::function<void(int result)>;
    static constexpr const char* kNoQuestion = "<N/A>";

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* textEMail = nullptr;
    platform::Text* textQuestion = nullptr;
    SecretLabel textAnswer;

    std::string mailAddress;
    int questionId = 0;
    bool bClick = false;
    OnFinish onFinish;

    void SetData(const std::string& mail, int question, const std::string& answer, OnFinish finish);
    void OnRevealAnswer() { textAnswer.Toggle(); }
    void OnOK();
    void OnCancel();
};

// The completion of a registration or link, and the confirmation of a LINE unlink.
class AccountRegistrationComp : public AbstractPopup {
public:
    enum registrationType : int { mail = 0, line = 1, apple = 2 };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::SceneObject* registration = nullptr;
    platform::SceneObject* registrationMail = nullptr;
    platform::SceneObject* registrationLine = nullptr;
    platform::SceneObject* registrationApple = nullptr;
    platform::SceneObject* unRegistrationLine = nullptr;
    MenuPopup::OnOkCancelDelegate onOkCancel;

    void ShowComp(int type, bool unResgist, MenuPopup::OnOkCancelDelegate answer);
    void OnOK() { End(false); }
    void OnUnRegistLine() { End(true); }

protected:
    void OnCreate() override;

private:
    void End(bool unlink);
};

}  // namespace morvane
