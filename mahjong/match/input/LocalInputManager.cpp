/*
 * Applies seat actions to the round controller straight away, first letting computer seats take a
 * win on the open tile. Draws, calls and passes go through IsCpuRon, which settles such wins and
 * reports that the requested action must be dropped. Discards and closed or added kans skip that
 * test, since they start from the seat's own turn. A local pass drives the rest of the table:
 * computer calls first, then the draw that is due.
 */
#include "mahjong/match/input/LocalInputManager.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "mahjong/cpu/NpcPlayer.h"
#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/YakuCounter.h"

namespace morvane {
namespace {

using mahjong::MahjongConst;

}  // namespace

// Passes the verdict through, so that a caller with a second step, such as Minkan, can stop on
// false.
bool LocalInputManager::Check(bool accepted, const char* action, int who) {
    if (accepted) return true;
    const std::string what =
        std::string("the table refused the ") + action + " of seat " + std::to_string(who);
    if (onRefusal_) {
        onRefusal_(what);
    } else {
#ifndef NDEBUG
        std::fprintf(stderr, "offline routing: %s\n", what.c_str());
        std::abort();
#endif
    }
    return false;
}

mahjong::FieldData& LocalInputManager::Field() const {
    return *gameController->field;
}

mahjong::GameController::SeatList LocalInputManager::LocalOnly() const {
    return std::vector<int>{Field().myPlayerIndex};
}

void LocalInputManager::Tsumohai(int who) {
    if (!IsCpuRon(false)) Check(gameController->Tsumohai(who), "draw", who);
}

void LocalInputManager::RinsyanTsumo(int who) {
    if (!IsCpuRon(false)) Check(gameController->RinsyanTsumohai(who), "replacement draw", who);
}

void LocalInputManager::Sutehai(int who, int index) {
    // The range test comes first, so a seat outside 0 to 3 or a slot outside 0 to 13 never reaches
    // the controller but is still reported as a refusal.
    Check(InSeatAndSlot(who, index) && gameController->Sutehai(who, index, LocalOnly()), "discard", who);
}

void LocalInputManager::Reach(int who, int index) {
    Check(InSeatAndSlot(who, index) && gameController->Reach(who, index, LocalOnly()), "riichi", who);
}

void LocalInputManager::Chi(int who, int index1, int index2) {
    if (!IsCpuRon(false)) Check(gameController->Chi(who, index1, index2), "chi", who);
}

void LocalInputManager::Pon(int who) {
    if (!IsCpuRon(false)) Check(gameController->Pon(who), "pon", who);
}

void LocalInputManager::Minkan(int who) {
    if (IsCpuRon(false)) return;
    // The replacement is drawn only once the kan stands; a refused kan must not give the seat an
    // extra tile.
    if (!Check(gameController->Minkan(who), "open kan", who)) return;
    Check(gameController->RinsyanTsumohai(who), "replacement draw", who);
}

void LocalInputManager::Ankan(int who, int haiId) {
    Check(gameController->Ankan(who, haiId, LocalOnly()), "closed kan", who);
}

void LocalInputManager::Kakan(int who, int haiId) {
    Check(gameController->Kakan(who, haiId, LocalOnly()), "added kan", who);
}

void LocalInputManager::Nukidora(int who) {
    Check(gameController->Nukidora(who, LocalOnly()), "North extraction", who);
}

void LocalInputManager::Hoora(int who) {
    gameController->Hoora(who, mahjong::YakuCounter::count(who, false));
}

void LocalInputManager::Ron(int who) {
    std::vector<int> seats = RonCpuIndexList();
    bool listed = false;
    for (int seat : seats) listed |= seat == who;
    // RonCpuIndexList leaves out the local seat, so it is appended last; the check keeps a
    // computer seat passed as who from being counted twice.
    if (!listed) seats.push_back(who);
    RonInternal(seats);
}

void LocalInputManager::FuroCancel(int) {
    if (IsCpuRon(false)) return;
    mahjong::FieldData& field = Field();
    for (int seat = 0; seat < 4; ++seat) {
        mahjong::Player* player = field.player(seat);
        if (seat == field.myPlayerIndex || player == nullptr || player->isNull()) continue;
        if (dynamic_cast<mahjong::NpcPlayer*>(player) == nullptr) continue;
        // The first seat that calls ends the pass, so lower indexes choose first and no draw
        // follows.
        if (player->FuroThink(gameController)) return;
    }
    mahjong::Player* acting = field.currentPlayer();
    if (acting == nullptr) return;
    // After a closed or added kan the acting seat is still owed its replacement; after a North
    // extraction the same seat draws through Tsumohai. Otherwise the open tile was a discard and
    // the turn moves to the next seat.
    switch (field.chankanDat) {
        case MahjongConst::CHANKAN_ANKAN:
        case MahjongConst::CHANKAN_KAKAN:
            Check(gameController->RinsyanTsumohai(acting->index), "replacement draw", acting->index);
            return;
        case MahjongConst::CHANKAN_NUKIDORA:
            Check(gameController->Tsumohai(acting->index), "draw", acting->index);
            return;
        default:
            if (mahjong::Player* next = field.nextPlayer())
                Check(gameController->Tsumohai(next->index), "draw", next->index);
    }
}

void LocalInputManager::NextTaikyoku() {
    if (gameController->IsSyukyoku()) {
        gameController->Syukyoku();
    } else {
        gameController->NextTaikyoku();
    }
}

void LocalInputManager::Do99(int who) {
    gameController->NoticeTimerStop();
    Check(gameController->Do99(who), "nine-terminals draw", who);
}

std::vector<int> LocalInputManager::RonCpuIndexList() const {
    std::vector<int> seats;
    mahjong::FieldData& field = Field();
    for (int seat = 0; seat < 4; ++seat) {
        mahjong::Player* player = field.player(seat);
        if (seat == field.myPlayerIndex || player == nullptr || player->isNull() || player->notAgari)
            continue;
        if (gameController->CanRon(seat) && !player->IsLastKakutei(true)) seats.push_back(seat);
    }
    return seats;
}

bool LocalInputManager::IsCpuRon(bool checkOnly) {
    const std::vector<int> seats = RonCpuIndexList();
    if (seats.empty()) return false;
    if (!checkOnly) RonInternal(seats);
    return true;
}

void LocalInputManager::RonInternal(const std::vector<int>& seats) {
    if (seats.empty() || seats.size() > 3) return;
    std::vector<mahjong::AgariResult> results;
    for (int seat : seats) results.push_back(mahjong::YakuCounter::count(seat, false));
    // Places beyond the number of winners stay empty: with seats 2 and 0, results[0] is seat 2,
    // second is seat 0 and third has no value.
    std::optional<mahjong::AgariResult> second, third;
    if (results.size() > 1) second = results[1];
    if (results.size() > 2) third = results[2];
    gameController->Ron(results[0], second, third);
}

}  // namespace morvane
