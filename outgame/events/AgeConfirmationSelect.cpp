/*
 * Runs the age question as a chain of callbacks. A bracket button opens an AgeConfirmation and
 * hides this popup; OnAnswer then either brings the popup back or sends the bracket to the server
 * through Client. The opener's callback stays in onOkCancelDelegate until the request is queued or
 * the popup is closed, and is then held by the reply handler or by a local.
 */
#include "outgame/events/AgeConfirmationSelect.h"

#include "core/Client.h"
#include "outgame/events/AgeConfirmation.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

}  // namespace

void AgeConfirmationSelect::ShowAgeConfirmationSelect(MenuPopup::OnOkCancelDelegate onOkCancel) {
    onOkCancelDelegate = std::move(onOkCancel);
}

void AgeConfirmationSelect::OnAgeClick(int ageType) {
    AudioManager::PlayButtonSE();
    ShowAgeConfirmation(ageType);
}

void AgeConfirmationSelect::ShowAgeConfirmation(int ageType) {
    MenuPopup* popups = MenuPopup::Instance();
    auto* confirmation = popups ? popups->AddChild<AgeConfirmation>(ageConfirmation, false) : nullptr;
    if (!confirmation) return;
    // Hidden only once the confirmation exists; if it cannot be created, the bracket buttons stay
    // usable.
    SetActive(false);
    confirmation->ShowAgeConfirmation(
        ageType,
        platform::Guard(RefAs<AgeConfirmationSelect>(),
                        [ageType](AgeConfirmationSelect& self, bool yes) { self.OnAnswer(ageType, yes); }));
}

// A no keeps onOkCancelDelegate, so the player can pick another bracket and is asked again.
void AgeConfirmationSelect::OnAnswer(int ageType, bool yes) {
    if (!yes) {
        SetActive(true);
        return;
    }
    Client* client = Client::Instance();
    // The opener's callback outlives this popup: the reply comes after it has closed.
    MenuPopup::OnOkCancelDelegate onFinish = onOkCancelDelegate;
    const bool queued =
        client && client->RegisterAge(
                      static_cast<protocol::registerAge::AgeType>(ageType),
                      [onFinish](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
                          if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
                          // Success reports at once. A failure that brings a protocol object
                          // reports false only from the error dialog's callback; one without it
                          // reports directly.
                          if (result == ClientBase::SUCCESS) {
                              if (onFinish) onFinish(true);
                              return;
                          }
                          MenuPopup* popups = MenuPopup::Instance();
                          if (popups && protocol) {
                              popups->ShowAPIErrorDialog(result, *protocol, [onFinish](int) {
                                  if (onFinish) onFinish(false);
                              });
                          } else if (onFinish) {
                              onFinish(false);
                          }
                      });
    if (!queued) return;
    // The reply handler has its own copy, so clearing the member leaves that copy as the one to
    // answer.
    onOkCancelDelegate = nullptr;
    Close();
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void AgeConfirmationSelect::OnClose() {
    AudioManager::PlayButtonSE();
    MenuPopup::OnOkCancelDelegate answerTo = std::move(onOkCancelDelegate);
    onOkCancelDelegate = nullptr;
    Close();
    if (answerTo) answerTo(false);
}

}  // namespace morvane
