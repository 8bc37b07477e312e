/*
 * Adapts the match calls made through Main to the two card and tile games. Each layer keeps no
 * state: single-play setup and disconnecting go to the game's one match state, while the online
 * starts go to a socket client obtained from Create. RegisterMatchLayers binds each layer to its
 * game type.
 */
#include "app/MatchLayers.h"

#include "babanuki/model/Game.h"
#include "babanuki/scene/BabanukiSocket.h"
#include "core/ConstDefine.h"
#include "core/protocol/beginSingleGame.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MahjongSocket.h"

namespace zep52 {

// The cast is unchecked, so the reply must really be a beginSingleGame.
void MahjongMatchLayer::InitSinglePlay(morvane::Protocol& reply) {
    morvane::mahjong::Game::Instance().InitSinglePlay(
        static_cast<morvane::protocol::beginSingleGame&>(reply));
}

void MahjongMatchLayer::StartOchimodori() {
    if (morvane::MahjongSocket* client = morvane::MahjongSocket::Create()) client->StartOchimodori();
}

// The callback is moved into the client; when Create returns null nothing starts and the callback
// is not called here.
void MahjongMatchLayer::StartMatching(int32_t gameType, morvane::Main::OnCancelMatching onCancel) {
    if (morvane::MahjongSocket* client = morvane::MahjongSocket::Create())
        client->StartMatching(gameType, std::move(onCancel));
}

// The match state closes the online client's connection when that client exists.
void MahjongMatchLayer::Disconnect() {
    morvane::mahjong::Game::Instance().Disconnect();
}

// Here the reply must be a beginSingleOldMaid, again without a check.
void BabanukiMatchLayer::InitSinglePlay(morvane::Protocol& reply) {
    morvane::babanuki::Game::Instance().InitSinglePlay(
        static_cast<morvane::protocol::beginSingleOldMaid&>(reply));
}

void BabanukiMatchLayer::StartOchimodori() {
    if (morvane::babanuki::BabanukiSocket* client = morvane::babanuki::BabanukiSocket::Create())
        client->StartOchimodori();
}

void BabanukiMatchLayer::StartMatching(int32_t gameType, morvane::Main::OnCancelMatching onCancel) {
    if (morvane::babanuki::BabanukiSocket* client = morvane::babanuki::BabanukiSocket::Create())
        client->StartMatching(gameType, std::move(onCancel));
}

// The match state closes the online client's connection when that client exists.
void BabanukiMatchLayer::Disconnect() {
    morvane::babanuki::Game::Instance().Disconnect();
}

void RegisterMatchLayers() {
    // Function statics live until the program exits, so the registered pointers stay valid, and a
    // repeated call registers the same two objects.
    static MahjongMatchLayer mahjong;
    static BabanukiMatchLayer babanuki;
    morvane::Main::RegisterMatchLayer(morvane::ConstDefine::GAMETYPE_MAHJONG, &mahjong);
    morvane::Main::RegisterMatchLayer(morvane::ConstDefine::GAMETYPE_BABANUKI, &babanuki);
}

}  // namespace zep52
