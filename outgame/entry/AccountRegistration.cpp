/*
 * Registers a mail address with a secret question and answer in two steps. The form keeps its
 * fields in step with the inputs each frame and hands copies to the confirmation, which sends the
 * request. The result returns through onFinish: 1 closes the form, 0 leaves it open for another
 * try. On success the completion popup follows; the same class also serves links and the unlink
 * question, where its answer goes to a delegate.
 */
#include "outgame/entry/AccountRegistration.h"

#include "core/Client.h"
#include "data/MasterData.h"
#include "outgame/entry/PlayerName.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

// Both ends are included. The length comes from Utf16Length, not from the byte count of the
// string, so Japanese text is not measured by its encoded size.
bool Within(const std::string& text, size_t min, size_t max) {
    const size_t length = PlayerName::Utf16Length(text);
    return length >= min && length <= max;
}

const MstSecretQuestionList* Questions() {
    return MasterData::Instance().mstSecretQuestionList.get();
}

}  // namespace

bool AccountRegistration::IsCorrectAll(const std::string& mail, const std::string& secret) {
    return Within(mail, kMailMin, kMailMax) && Within(secret, kAnswerMin, kAnswerMax);
}

void AccountRegistration::OnFirstFrame() {
    mailAddress.clear();
    answer.clear();
    questionId = 0;
    if (inputAnswer) inputAnswer->contentType = platform::InputField::ContentType::Password;
    const MstSecretQuestionList* questions = Questions();
    if (!questions || questions->empty()) return;
    // The first question is stored here because the dropdown is set to entry 0 without notifying.
    // With no questions loaded the id stays 0.
    questionId = questions->front().questionId;
    if (!dropdownQuestion) return;
    dropdownQuestion->options.clear();
    for (const MstSecretQuestion& question : *questions)
        dropdownQuestion->options.push_back({question.description, nullptr});
    dropdownQuestion->SetValueWithoutNotify(0);
    dropdownQuestion->RefreshShownValue();
}

void AccountRegistration::ReadInputs() {
    if (inputEmail) mailAddress = inputEmail->GetText();
    if (inputAnswer) answer = inputAnswer->GetText();
}

void AccountRegistration::OnFrame() {
    ReadInputs();
    if (buttonOK) buttonOK->SetInteractable(IsCorrectAll(mailAddress, answer));
}

void AccountRegistration::OnQuestionSelect(int index) {
    const MstSecretQuestionList* questions = Questions();
    // Options are added in the order of the question list, so the dropdown's index is also the
    // index into that list.
    if (!questions || index < 0 || static_cast<size_t>(index) >= questions->size()) return;
    AudioManager::PlayButtonSE();
    questionId = (*questions)[static_cast<size_t>(index)].questionId;
}

void AccountRegistration::OnRevealAnswer() {
    if (!inputAnswer) return;
    using Type = platform::InputField::ContentType;
    // Every type other than Password turns into Password, so an unexpected state ends up masked.
    inputAnswer->contentType = inputAnswer->contentType == Type::Password ? Type::Standard : Type::Password;
    inputAnswer->SetTextWithoutNotify(inputAnswer->GetText());
}

void AccountRegistration::OnOK() {
    // Read again here, so the check and the confirmation use the text as it is at the press and
    // not that of the last frame.
    ReadInputs();
    if (!IsCorrectAll(mailAddress, answer)) return;
    AudioManager::PlayButtonSE();
    MenuPopup* popup = MenuPopup::Instance();
    auto* confirm = popup ? popup->AddChild<AccountRegistrationConfirm>(confirmTemplate, false) : nullptr;
    if (!confirm) return;
    confirm->SetData(mailAddress, questionId, answer,
                     platform::Guard(RefAs<AccountRegistration>(), [](AccountRegistration& self, int result) {
                         if (result > 0) self.Close();
                     }));
}

void AccountRegistration::OnCancel() {
    AudioManager::PlayCancelSE();
    Close();
}

void AccountRegistrationAttention::OnOK() {
    AudioManager::PlayButtonSE();
    // Taken out of the member first, so the call does not depend on this popup's state. It runs
    // before Close, unlike the success path of the confirmation.
    MenuPopup::OnOkDelegate ok = std::move(onOk);
    if (ok) ok();
    Close();
}

void AccountRegistrationConfirm::SetData(const std::string& mail, int question, const std::string& secret,
                                         OnFinish finish) {
    mailAddress = mail;
    questionId = question;
    onFinish = std::move(finish);
    bClick = false;
    if (textEMail) {
        textEMail->richText = false;
        textEMail->SetText(mail);
    }
    const MstSecretQuestionList* questions = Questions();
    const MstSecretQuestion* found = questions ? questions->FindById(question) : nullptr;
    if (textQuestion) {
        // With rich text off, the fallback "<N/A>" is not read as a tag.
        textQuestion->richText = false;
        textQuestion->SetText(found ? found->description : kNoQuestion);
    }
    textAnswer.Set(secret);
}

void AccountRegistrationConfirm::OnOK() {
    // Blocks a second press while a request is under way; the reply clears the flag.
    if (bClick) return;
    bClick = true;
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    auto done =
        platform::Guard(RefAs<AccountRegistrationConfirm>(), [](AccountRegistrationConfirm& self,
                                                                ClientBase::RESULTTYPE result,
                                                                const std::shared_ptr<Protocol>& protocol) {
            if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
            self.bClick = false;
            MenuPopup* popup = MenuPopup::Instance();
            if (result != ClientBase::SUCCESS) {
                // The delegate is called but not moved, as the popup stays open and a later
                // attempt still needs it.
                if (self.onFinish) self.onFinish(0);
                if (popup) popup->ShowAPIErrorDialog(result, *protocol, nullptr);
                return;
            }
            // Moved to a local before Close so that it outlives the popup's use. The order is
            // confirmation closed, form closed, completion shown.
            OnFinish finish = std::move(self.onFinish);
            self.Close();
            if (finish) finish(1);
            if (popup) popup->ShowAccountRegistrationComp(AccountRegistrationComp::mail, false, nullptr);
        });
    // When the request cannot be sent, only the confirmation closes. onFinish is not called, so
    // the form remains with its input.
    if (!client || !client->RegisterAccount(mailAddress, questionId, textAnswer.Secret(), done)) {
        Close();
        return;
    }
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
}

void AccountRegistrationConfirm::OnCancel() {
    AudioManager::PlayCancelSE();
    Close();
}

void AccountRegistrationComp::OnCreate() {
    // ShowComp only switches on the variant it needs and relies on the others being hidden here.
    for (platform::SceneObject* part :
         {registration, registrationMail, registrationLine, registrationApple, unRegistrationLine}) {
        if (part) part->SetActive(false);
    }
}

// For line with unResgist true, the shared registration part is hidden and unRegistrationLine is
// shown; with false, both registration and registrationLine appear. An unknown type shows no
// variant.
void AccountRegistrationComp::ShowComp(int type, bool unResgist, MenuPopup::OnOkCancelDelegate answer) {
    onOkCancel = std::move(answer);
    if (registration) registration->SetActive(!unResgist);
    platform::SceneObject* variant = nullptr;
    switch (type) {
        case apple:
            variant = registrationApple;
            break;
        case line:
            variant = unResgist ? unRegistrationLine : registrationLine;
            break;
        case mail:
            variant = registrationMail;
            break;
        default:
            break;
    }
    if (variant) variant->SetActive(true);
}

// The delegate receives true only from OnUnRegistLine; OnOK passes false, which in the unlink
// question means no unlink.
void AccountRegistrationComp::End(bool unlink) {
    AudioManager::PlayButtonSE();
    MenuPopup::OnOkCancelDelegate answer = std::move(onOkCancel);
    if (answer) answer(unlink);
    Close();
}

}  // namespace morvane
