#include "app/MatchLayers.h"

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "mahjong/match/state/Game.h"

namespace zep52 {

void MatchLayer::InitSinglePlay(morvane::Protocol& /*reply*/) {
    if (gameType_ != morvane::ConstDefine::GAMETYPE_MAHJONG) return;
    morvane::mahjong::Game& game = morvane::mahjong::Game::Instance();
    game.Clear();
    game.isOnlineMulti = false;
}

void MatchLayer::StartOchimodori() {
    morvane::GameData::Instance().ClearMultiGameInfo();
    morvane::Main::canLogin = true;
}

void MatchLayer::StartMatching(int32_t /*gameType*/, morvane::Main::OnCancelMatching onCancel) {
    if (onCancel) onCancel();
}

void MatchLayer::Disconnect() {
    if (gameType_ == morvane::ConstDefine::GAMETYPE_MAHJONG) morvane::mahjong::Game::Instance().Clear();
}

void MatchLayer::RegisterAll() {
    static MatchLayer mahjong(morvane::ConstDefine::GAMETYPE_MAHJONG);
    static MatchLayer babanuki(morvane::ConstDefine::GAMETYPE_BABANUKI);
    morvane::Main::RegisterMatchLayer(morvane::ConstDefine::GAMETYPE_MAHJONG, &mahjong);
    morvane::Main::RegisterMatchLayer(morvane::ConstDefine::GAMETYPE_BABANUKI, &babanuki);
}

}  // namespace zep52
