// The match ends of Main, apart from its scene loads, so the rules engine does not pull in the screens.
#include "core/GameData.h"
#include "core/Main.h"
#include "mahjong/match/state/MahjongSocket.h"

namespace morvane {

void Main::EndMultiMahjong() {
    canLogin = true;
    if (MahjongSocket* socket = MahjongSocket::Instance()) socket->Disconnect();
    GameData::Instance().ClearMultiGameInfo();
}

}  // namespace morvane
