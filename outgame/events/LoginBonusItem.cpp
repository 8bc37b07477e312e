/*
 * Puts one day's reward, text, stamp and highlight into its slot, and leaves the start of the
 * stamp animation to the next frame.
 */
#include "outgame/events/LoginBonusItem.h"

#include "core/RewardManager.h"
#include "outgame/events/NodeHelpers.h"

namespace morvane {

void LoginBonusItem::SetData(int rewardType, int rewardCnt, int rewardId, const std::string& description,
                             bool got, bool isToday) {
    today = isToday;
    isSetState = false;
    RewardManager::SetReward(rewardType, rewardCnt, rewardId, icon_item, nullptr, nullptr);
    ShowNode(icon_get, got);
    if (animator) animator->enabled = got;
    ShowNode(particle, today);
    ShowNode(img_eff, today);
    SetLabel(text_desc, description);
}

void LoginBonusItem::OnFrame() {
    // SetData clears isSetState, so the value is handed over once for each day set. A day not
    // received has its animator disabled and never gets one.
    if (!animator || !animator->enabled || isSetState) return;
    isSetState = true;
    animator->SetInteger(kLoginParameter, today ? 1 : 2);
}

void SpeclalLoginBonusItem::SetData(const userSpecialLoginBonus::Bonus& step, bool got, bool isToday) {
    bonus = step;
    LoginBonusItem::SetData(step.rewardType, step.rewardCnt, step.rewardId, step.description, got, isToday);
}

}  // namespace morvane
