/*
 * Fills the daily and the subscriber calendar from the lists kept in GameData, one shared routine
 * serving both, and on closing plays the button sound and calls back whoever opened the popup.
 */
#include "outgame/events/LoginBonus.h"

#include "core/GameData.h"
#include "outgame/events/LoginBonusItem.h"
#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

// Slot i shows day i of the list; slots past the list are hidden, days past the slots are not shown.
template <class List>
void Fill(const std::vector<LoginBonusItem*>& items, const std::shared_ptr<List>& days) {
    if (!days) return;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        if (i >= days->size()) {
            items[i]->SetActive(false);
            continue;
        }
        const auto& day = (*days)[i];
        // A loginType of 0 is a day not received, 2 is today's and any other value an earlier one:
        // 1 gives got = true and isToday = false.
        items[i]->SetData(day.rewardType, day.rewardCnt, day.rewardId, day.description, day.loginType != 0,
                          day.loginType == 2);
    }
}

}  // namespace

void LoginBonus::Init() {
    const auto& info = GameData::Instance()._userInfo;
    if (info) Fill(items, info->userLoginBonusList);
}

void SubscriptionLoginBonus::Init() {
    const auto& info = GameData::Instance()._userInfo;
    if (info) Fill(items, info->userSsLoginBonusList);
}

void LoginBonus::Show(std::function<void()> onOk) {
    onOK = std::move(onOk);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(kVoiceId);
}

void LoginBonus::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
    // The callback runs after Close, so a popup it opens comes after this one was closed.
    if (onOK) onOK();
}

}  // namespace morvane
