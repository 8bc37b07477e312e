/*
 * Shows one of the heart pages and gives at most one answer per showing. ShowConfirm stores the
 * callback and clears isFinish; the button handlers then all go through End, which sets the flag,
 * closes the popup and, except after OnClose, reports the choice.
 */
#include "outgame/entry/UseHeartItemConfirm.h"

#include "core/GameData.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void UseHeartItemConfirm::ShowConfirm(HEART_RECOVER page, OnFinish finish) {
    recover = page;
    onFinish = std::move(finish);
    for (size_t i = 0; i < goPages.size(); ++i) goPages[i]->SetActive(static_cast<int>(i) == page);
    const userData* data = GameData::Instance()._userData.get();
    const int owned = data ? data->heartItemCnt : 0;
    if (text_num_before) text_num_before->SetText(std::to_string(owned));
    if (text_num_after) text_num_after->SetText(std::to_string(owned - 1));
    isFinish = false;
}

void UseHeartItemConfirm::End(bool callBack, bool use) {
    if (isFinish) return;
    isFinish = true;
    // Taken out before Close, so the report no longer depends on the member; after OnClose it is
    // empty and nobody is called.
    OnFinish finish = callBack ? std::move(onFinish) : nullptr;
    Close();
    if (finish) finish(use);
}

void UseHeartItemConfirm::OnOK() {
    if (isFinish) return;
    AudioManager::PlayButtonSE();
    End(true, true);
}

void UseHeartItemConfirm::OnCancel() {
    if (isFinish) return;
    AudioManager::PlayCancelSE();
    End(true, false);
}

void UseHeartItemConfirm::OnClose() {
    if (isFinish) return;
    AudioManager::PlayButtonSE();
    End(false, false);
}

}  // namespace morvane
