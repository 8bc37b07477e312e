/*
 * Fills one reward row with a picture and a count, and maps limited-time event types to the
 * picture of their points. A caller can ask EventPointIcon for a picture first and hand it to Set,
 * which otherwise lets RewardManager fill the icon from the reward's type and id.
 */
#include "match/result/Result1Item.h"

#include "core/RewardManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/IconManager.h"

namespace morvane {

void Result1Item::Set(int rewardType, int rewardId, int rewardCnt, std::shared_ptr<platform::Sprite> sprite) {
    if (icon) {
        if (sprite) {
            icon->SetSprite(std::move(sprite));
        } else {
            RewardManager::SetReward(rewardType, 0, rewardId, icon, nullptr, nullptr);
        }
        // Turned on in both cases, since a row can start with its icon hidden.
        icon->SetActive(true);
    }
    if (!text_count) return;
    text_count->SetActive(rewardCnt >= 2);
    if (rewardCnt >= 2) text_count->SetText("x" + std::to_string(rewardCnt));
}

std::shared_ptr<platform::Sprite> Result1Item::EventPointIcon(int basicEventType, bool* hasRow) {
    *hasRow = true;
    switch (basicEventType) {
        case 9:
            return IconManager::GetHighLowChipIcon();
        case 10:
            return IconManager::GetBingoBallIcon(1);
        case 11:
            return IconManager::GetRouletteChipIcon();
        case 12:
            return IconManager::GetJigsawPieceIcon();
        // The flag lets a caller tell an event without a row from a picture that is merely null,
        // which Set would replace with the reward's own.
        default:
            *hasRow = false;
            return nullptr;
    }
}

}  // namespace morvane
