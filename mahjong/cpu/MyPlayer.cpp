/*
 * Equips the local seat with its thinkers once, in the constructor, and wraps the two think entry
 * points of Player so that dontAction is raised before the base class decides anything. The
 * own-turn path also keeps a two-step shanten history and reports the turn to the controller after
 * the base class has finished thinking.
 */
#include "mahjong/cpu/MyPlayer.h"

#include "mahjong/cpu/NakiThink_AnkanOrKakan.h"
#include "mahjong/cpu/NakiThink_Yakuhai_Ronri.h"
#include "mahjong/cpu/ReachThink.h"
#include "mahjong/cpu/SutehaiThink.h"
#include "mahjong/cpu/ThinkUnit_Kokushi.h"
#include "mahjong/cpu/ThinkUnit_Level2.h"
#include "mahjong/rules/ControllerEvent.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

MyPlayer::MyPlayer(int index_, SeatActions* inputManager_) {
    Init(index_, inputManager_);
    auto chooser = std::make_unique<SutehaiThink>(this, 14, 2);
    chooser->addThinkUnit(std::make_unique<ThinkUnit_Level2>(this));
    chooser->addThinkUnit(std::make_unique<ThinkUnit_Kokushi>(this, 9, false));
    SetSutehaiThink(std::move(chooser));
    AddNakiThink(std::make_unique<NakiThink_AnkanOrKakan>(this));
    AddNakiThink(std::make_unique<NakiThink_Yakuhai_Ronri>(this));
    // The guide proposes riichi whenever it is allowed and some wait is live.
    SetReachThink(std::make_unique<ReachThink>(this, 100, true));
}

void MyPlayer::TebanThink(GameController* controller, bool sutehaiOnly_) {
    // The old value must move to syanten_last before Syanten() overwrites syanten_cur, or both
    // would hold the new shanten.
    syanten_last = syanten_cur;
    syanten_cur = Syanten();
    dontAction = true;
    Player::TebanThink(controller, sutehaiOnly_);
    // A null controller only skips the notice.
    if (controller != nullptr) {
        controller->OnThink(ControllerEvent(MahjongConst::EVENT_TEBAN, nullptr, sutehaiOnly_ ? 1 : 0));
    }
}

bool MyPlayer::FuroThink(GameController* controller) {
    dontAction = true;
    return Player::FuroThink(controller);
}

}  // namespace morvane::mahjong
