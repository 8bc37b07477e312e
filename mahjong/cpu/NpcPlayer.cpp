/*
 * Wires a computer seat's discard, call and riichi thinkers into the shared Player decisions, and
 * clears dontAction before each think so that the seat performs what it decides.
 */
#include "mahjong/cpu/NpcPlayer.h"

#include "mahjong/cpu/CpuRandom.h"
#include "mahjong/cpu/NakiThink_AnkanOrKakan.h"
#include "mahjong/cpu/NakiThink_Yakuhai_Ronri.h"
#include "mahjong/cpu/ReachThink.h"
#include "mahjong/cpu/SutehaiThink.h"
#include "mahjong/cpu/ThinkUnit_Kokushi.h"
#include "mahjong/cpu/ThinkUnit_Level2.h"

namespace morvane::mahjong {

NpcPlayer::NpcPlayer(int index_, SeatActions* inputManager_) {
    Init(index_, inputManager_);
    auto chooser = std::make_unique<SutehaiThink>(this, 12, 1);
    chooser->addThinkUnit(std::make_unique<ThinkUnit_Level2>(this));
    chooser->addThinkUnit(std::make_unique<ThinkUnit_Kokushi>(this, 9, false));
    SetSutehaiThink(std::move(chooser));
    // Player::FuroThink asks the call thinkers in the order they were added and stops at the first
    // that accepts, so this one is asked before the value-tile one.
    AddNakiThink(std::make_unique<NakiThink_AnkanOrKakan>(this));
    AddNakiThink(std::make_unique<NakiThink_Yakuhai_Ronri>(this));
    // Range leaves out its upper bound, so k is 1, 2 or 3; k = 2 gives 75 - 30 = 45.
    const int k = CpuRandom::Get().Range(1, 4);
    SetReachThink(std::make_unique<ReachThink>(this, 75 - 15 * k, true));
}

void NpcPlayer::TebanThink(GameController* controller, bool sutehaiOnly_) {
    gameController = controller;
    sutehaiOnly = sutehaiOnly_;
    dontAction = false;
    Player::TebanThink(controller, sutehaiOnly_);
}

bool NpcPlayer::FuroThink(GameController* controller) {
    dontAction = false;
    return Player::FuroThink(controller);
}

}  // namespace morvane::mahjong
