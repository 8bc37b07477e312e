/*
 * Turns a round-controller event into the one action that must follow it, and then carries that
 * action out. After fills in a step without starting it, so a caller can wait between it and Run,
 * which acts on the controller or the routing. Deal serves both a match's first hand and, through
 * Run, the later ones.
 */
#include "mahjong/match/input/EventStep.h"

#include "mahjong/match/state/Game.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Rule.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

}  // namespace

EventStep EventStep::After(const ControllerEvent& ev, GameController& gc) {
    const FieldData& field = *gc.field;
    EventStep step;
    switch (ev.type) {
        case C::EVENT_TSUMOHAI:
        case C::EVENT_RINSYANTSUMO:
            step.kind = Kind::SEAT_TURN;
            // An event that names no player falls back on the seat whose turn it is.
            step.seat = ev.updatedPlayers.empty() ? S::WHO : ev.updatedPlayers.front()->index;
            step.computer = step.seat != field.myPlayerIndex;
            break;
        case C::EVENT_TEBAN:
            step.kind = Kind::LOCAL_TURN;
            step.seat = field.myPlayerIndex;
            break;
        case C::EVENT_SUTEHAI:
        case C::EVENT_REACH_SUTEHAI:
        case C::EVENT_CHANKAN:
        case C::EVENT_CHANKAN_NUKIDORA:
            step.seat = field.myPlayerIndex;
            // Both tests must hold for a reaction; without a local player the step is a pass, so
            // play still moves on.
            step.kind = gc.NeedWait() && field.MyPlayer() != nullptr ? Kind::LOCAL_REACTION : Kind::PASS;
            break;
        case C::EVENT_HOURA:
        case C::EVENT_RYUKYOKU:
            step.kind = Kind::HAND_END;
            break;
        case C::EVENT_RON: {
            step.kind = Kind::HAND_END;
            const std::vector<AgariResult>* wins = ev.obj.agariList();
            // Only exactly three wins with tripleRon off set this; two wins, or three with the
            // rule on, end the hand as wins.
            step.tripleRonDraw = wins != nullptr && wins->size() == 3 && !Rule::Instance()->tripleRon;
            break;
        }
        case C::EVENT_NEXT_TAIKYOKU:
            step.kind = Kind::NEXT_HAND;
            break;
        case C::EVENT_SYUKYOKU:
            step.kind = Kind::MATCH_END;
            break;
        default:
            break;
    }
    return step;
}

int EventStep::Deal(GameController& gc, bool first) {
    FieldData& field = *gc.field;
    // Clearing has to come before Haipai, or it would act on the freshly dealt table.
    if (!first) field.ClearForTaikyoku();
    field.Haipai();
    Game::Instance().record.kyokuCnt++;
    if (Player* oya = field.player(S::OYA)) oya->junme = 1;
    field.lastOya = S::OYA;
    field.lastHonba = S::honba;
    field.lastTakuRee = S::taku_ree;
    return S::OYA;
}

void EventStep::Run(GameController& gc, InputManager& routing) const {
    switch (kind) {
        case Kind::SEAT_TURN:
            if (Player* player = gc.field->player(seat)) player->TebanThink(&gc, false);
            return;
        case Kind::PASS:
            routing.FuroCancel(seat);
            return;
        case Kind::HAND_END:
            if (tripleRonDraw) {
                gc.Ryukyoku(C::RYUKYOKU_3CHAHO);
            } else {
                routing.NextTaikyoku();
            }
            return;
        case Kind::NEXT_HAND:
            Deal(gc, false);
            // StartGame opens the dealer's turn, so the deal must be complete first.
            gc.StartGame();
            return;
        case Kind::NONE:
        case Kind::LOCAL_TURN:
        case Kind::LOCAL_REACTION:
        case Kind::MATCH_END:
            return;
    }
}

}  // namespace morvane::mahjong
