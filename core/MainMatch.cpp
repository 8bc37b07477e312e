// The match layers and the match ends of Main, apart from its scene loads, so the rules engine does not
// pull in the screens.
#include <array>

#include "core/ConstDefine.h"
#include "core/GameData.h"
#include "core/Main.h"

namespace morvane {
namespace {

// By game type; entry 0 stays empty.
std::array<Main::MatchLayer*, 3> layers{};

bool KnownGame(int32_t gameType) {
    return gameType == ConstDefine::GAMETYPE_MAHJONG || gameType == ConstDefine::GAMETYPE_BABANUKI;
}

}  // namespace

void Main::RegisterMatchLayer(int32_t gameType, MatchLayer* layer) {
    if (KnownGame(gameType)) layers[static_cast<size_t>(gameType)] = layer;
}

Main::MatchLayer* Main::Layer(int32_t gameType) {
    return KnownGame(gameType) ? layers[static_cast<size_t>(gameType)] : nullptr;
}

void Main::EndMultiMahjong() {
    EndMulti(ConstDefine::GAMETYPE_MAHJONG);
}
void Main::EndMultiBabanuki() {
    EndMulti(ConstDefine::GAMETYPE_BABANUKI);
}

void Main::EndMulti(int32_t gameType) {
    canLogin = true;
    if (MatchLayer* layer = Layer(gameType)) layer->Disconnect();
    GameData::Instance().ClearMultiGameInfo();
}

}  // namespace morvane
