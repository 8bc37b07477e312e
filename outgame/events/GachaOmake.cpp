/*
 * Creates one item per bonus reward under goParent and, when closed, plays the button sound,
 * closes the popup and then runs the stored callback.
 */
#include "outgame/events/GachaOmake.h"

#include "outgame/events/GachaOmakeItem.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void GachaOmake::ShowOmake(const std::vector<GachaReward>* rewards, std::function<void()> finish) {
    onFinish = std::move(finish);
    // The callback is stored before this check, so closing goes on even when there are no rewards.
    if (!rewards) return;
    for (const GachaReward& reward : *rewards) {
        if (auto* item = platform::Instantiate<GachaOmakeItem>(gachaOmakeItem, goParent))
            item->SetData(reward);
    }
}

void GachaOmake::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
    if (onFinish) onFinish();
}

}  // namespace morvane
