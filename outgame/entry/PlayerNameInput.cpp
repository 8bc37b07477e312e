/*
 * Runs the name popup from Show to the one call of its callback. Show stores the callback, fills
 * in a random profile and opens the popup; OnFrame keeps the OK button in step with the field.
 * OnOK verifies again, and only a passing name closes the popup and reaches the caller, with any
 * outer spaces still in it.
 */
#include "outgame/entry/PlayerNameInput.h"

#include "outgame/entry/PlayerName.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void PlayerNameInput::OnCreate() {
    if (input) PlayerName::ApplyRules(*input);
}

void PlayerNameInput::Show(const std::string& name, OnFinish finish) {
    onFinish = std::move(finish);
    if (!targetMembers.empty()) {
        const int pick = GetRuntime()->GetRandom().Range(0, 10000);
        // The remainder keeps the index inside the list whatever its size: with three members, a
        // pick of 7 shows index 1.
        shownMember = pick % static_cast<int>(targetMembers.size());
        const TargetMember& member = targetMembers[static_cast<size_t>(shownMember)];
        if (txtMemberName) txtMemberName->SetText(member.name + "（" + member.nickName + "）");
        if (txtMemberProfile) {
            txtMemberProfile->SetText("誕生日：" + member.birthDay + "\n血液型：" + member.bloodType +
                                      "\n出身地：" + member.birthPlace);
        }
    }
    isFinished = false;
    if (input) input->SetText(name);
    if (btnOk) btnOk->SetInteractable(false);
    SetActive(true);
}

void PlayerNameInput::OnFrame() {
    if (btnOk && input) btnOk->SetInteractable(PlayerName::Acceptable(input->GetText()));
}

void PlayerNameInput::OnOK() {
    if (isFinished || !input) return;
    AudioManager::PlayButtonSE();
    const std::string name = input->GetText();
    const PlayerName::Check check = PlayerName::Verify(name);
    if (check != PlayerName::OK) {
        if (MenuPopup* popup = MenuPopup::Instance()) {
            popup->ShowDialogOK(PlayerName::DIALOG_TITLE_JP, PlayerName::ErrorText(check), nullptr, true);
        }
        return;
    }
    isFinished = true;
    // The callback is moved out first, so it no longer depends on the popup's member once Close
    // has run.
    OnFinish finish = std::move(onFinish);
    Close();
    if (finish) finish(name);
}

}  // namespace morvane
