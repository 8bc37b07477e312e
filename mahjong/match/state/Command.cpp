#include "mahjong/match/state/Command.h"

#include "mahjong/rules/GameController.h"

namespace morvane::mahjong {

void NoticeSyukyoku::Execute(GameController& controller) {
    controller.SyukyokuWithResult(*this);
}

}  // namespace morvane::mahjong
