#include "mahjong/match/scene/MahjongScene.h"

namespace morvane {

void MahjongScene::EnqueueEvent(const mahjong::ControllerEvent& ev) {
    if (gameController.inOchimodori()) return;
    eventQueue.push_back(ev);
}

// The timer and the hand view it locks arrive with the scene's views; nothing runs yet.
void MahjongScene::StopTimer() {}

}  // namespace morvane
