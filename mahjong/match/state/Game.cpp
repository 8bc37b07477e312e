#include "mahjong/match/state/Game.h"

namespace morvane::mahjong {

Game& Game::Instance() {
    static Game instance;
    return instance;
}

Game::Game() {
    Init();
}

void Game::Init() {
    takuFieldData = std::make_unique<FieldData>();
    record = Record();
    isOnlineMulti = false;
    isTonpu = true;
    MatchContext::SetCurrent(this);
}

void Game::Clear() {
    noticeCommands.clear();
    Init();
}

}  // namespace morvane::mahjong
