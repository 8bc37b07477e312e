/*
 * Writes a reward's description and its count, such as "x3", and has RewardManager fill the
 * picture from the reward's type, count and id.
 */
#include "outgame/events/GachaOmakeItem.h"

#include "core/RewardManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace morvane {

void GachaOmakeItem::SetData(const GachaReward& reward) {
    if (txtName) txtName->SetText(reward.description);
    if (txtNum) txtNum->SetText("x" + std::to_string(reward.rewardCnt));
    RewardManager::SetReward(reward.rewardType, reward.rewardCnt, reward.rewardId, imgItem, nullptr, nullptr);
}

}  // namespace morvane
