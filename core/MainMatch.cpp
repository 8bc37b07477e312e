// The match ends of Main, apart from its scene loads, so the rules engine does not pull in the screens.
#include "core/GameData.h"
#include "core/Main.h"

namespace morvane {

void Main::EndMultiMahjong() {
    canLogin = true;
    GameData::Instance().ClearMultiGameInfo();
}

}  // namespace morvane
