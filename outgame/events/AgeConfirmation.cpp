/*
 * Looks up the question for a bracket and sends each outcome through PostAnser, which hands the
 * answer over once and then closes.
 */
#include "outgame/events/AgeConfirmation.h"

#include "outgame/events/NodeHelpers.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void AgeConfirmation::ShowAgeConfirmation(int ageType, MenuPopup::OnYesNoDelegate onYesNo) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("SFX_15");
    onYesNoDelegate = std::move(onYesNo);
    // Brackets count from 1 and the array from 0: bracket 2 reads entry 1.
    const std::string message =
        ageType >= 1 && ageType <= 3 ? ageConfirmationMessages[static_cast<size_t>(ageType - 1)] : "";
    if (message.empty()) {
        PostAnser(false);
        return;
    }
    SetLabel(txtMsg, message);
}

void AgeConfirmation::OnYes() {
    AudioManager::PlayButtonSE();
    PostAnser(true);
}

void AgeConfirmation::OnNo() {
    AudioManager::PlayCancelSE();
    PostAnser(false);
}

void AgeConfirmation::PostAnser(bool answer) {
    // Taken first: a second tap in the same frame answers nothing.
    MenuPopup::OnYesNoDelegate answerTo = std::move(onYesNoDelegate);
    // A moved-from std::function has an unspecified state; this assignment is what guarantees that
    // a second call finds no callback.
    onYesNoDelegate = nullptr;
    if (answerTo) answerTo(answer);
    Close();
}

}  // namespace morvane
