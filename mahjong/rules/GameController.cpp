/*
 * Applies draws, discards, riichi and calls to the seats, the shared MJLogicSys state and the
 * field, then queues an event for the scene. A discard leaves its tile open in the field, and the
 * next draw or claim first settles what hung on that tile: a waiting riichi, the discarder's first
 * go-around and the furiten of seats that let it pass. Only then do tiles move, and the open tile
 * is cleared after its last reader has run. Init must come before any action, since the actions
 * use the match and field pointers it stores.
 */
#include "mahjong/rules/GameController.h"

#include <cstdio>
#include <cstdlib>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/MatchContext.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;
using C = MahjongConst;

// A missing list becomes an empty payload, while a list with no seats in it is still passed on as
// a list.
ControllerEvent::Payload SeatsPayload(const GameController::SeatList& seats) {
    if (!seats) return {};
    return *seats;
}

// Dead-wall slots of the four kan dora indicators, in the order they are turned over.
constexpr int kKanIndicatorSlots[4] = {6, 8, 10, 12};

}  // namespace

// --- life of the controller ---

GameController::ReentryGuard::ReentryGuard(int& depth) : depth_(depth) {
    // A pon raises the depth to 1 and the discard made by its think to 2; a draw started inside
    // that discard would reach 3 and abort.
    ++depth_;
#ifndef NDEBUG
    if (depth_ > 2) {
        std::fprintf(stderr, "round controller: an action ran inside an action inside an action\n");
        std::abort();
    }
#endif
}

// The depth counter is left alone because living guards still have to count it down.
void GameController::Init(ControllerEventSink* scene_) {
    scene = scene_;
    match = &MatchContext::Current();
    field = &match->Table();
    inOchimodori_ = false;
    isReachSuccessWaiting = false;
    clearIchijunWaitingWho = -1;
}

void GameController::Raise(const ControllerEvent& ev) {
    // Without a scene the event is dropped, but the action's changes to the table stand.
    if (scene != nullptr) scene->EnqueueEvent(ev);
}

std::vector<Player*> GameController::AllSeats() const {
    std::vector<Player*> seats;
    for (const auto& seat : field->playerList) seats.push_back(seat.get());
    return seats;
}

Player* GameController::Seat(int who) const {
    Player* seat = field->player(who);
    // A bad index is reported here once, so the actions only have to test for null and refuse.
    if (seat == nullptr) MJIndexFault(who, static_cast<int>(field->playerList.size()));
    return seat;
}

void GameController::StartGame() {
    const ReentryGuard guard(depth_);
    S::WHO = S::OYA;
    Raise(ControllerEvent(AllSeats(), C::EVENT_GAME_START, {}));
    // The start event is queued first, because the dealer's think may act at once and raise events
    // of its own.
    if (Player* oya = Seat(S::OYA)) oya->TebanThink(this, false);
}

void GameController::OnThink(const ControllerEvent& ev) {
    if (ev.type == C::EVENT_TEBAN || ev.type == C::EVENT_SUTEHAI) Raise(ev);
}

void GameController::NoticeTimerStop() {
    if (scene != nullptr) scene->StopTimer();
}

void GameController::NextTaikyoku() {
    Raise(ControllerEvent(C::EVENT_NEXT_TAIKYOKU, nullptr));
}

// --- common steps ---

bool GameController::UpdateTakuRee() {
    // A riichi is paid for only when the next action passes here. A ron on the riichi discard
    // clears the waiting flag instead, so the declarer then keeps the 1000 points. Before the
    // first discard the seat is -1, no declarer is found and nothing happens.
    Player* declarer = field->player(clearIchijunWaitingWho);
    bool settled = false;
    if (isReachSuccessWaiting && declarer != nullptr) {
        isReachSuccessWaiting = false;
        S::taku_ree += 1;
        declarer->SetPoints(declarer->Points() - 1000);
        field->lastTakuRee = S::taku_ree;
        MJLogicYaku& yaku = S::YAKU_DATA[clearIchijunWaitingWho];
        // REACH 2 marks a riichi declared within the unbroken first go-around. ICHIJUN must be
        // read here, before the line below the block clears it.
        yaku.REACH = yaku.ICHIJUN ? 2 : 1;
        Raise(ControllerEvent(C::EVENT_REACH_SUCCESS, nullptr, clearIchijunWaitingWho));
        settled = true;
    }
    if (declarer != nullptr) S::YAKU_DATA[clearIchijunWaitingWho].ICHIJUN = false;
    return settled;
}

// Runs once the open tile has been let go. It reads ronTargetHai, so it must come before the tile
// is cleared. The tile of a concealed kan is exempt and marks no seat.
void GameController::SetFuriten() {
    if (field->chankanDat == C::CHANKAN_ANKAN) return;
    for (const auto& seat : field->playerList) {
        if (!seat->isAgarihai(field->ronTargetHai)) continue;
        seat->furitenDoujun = true;
        // A seat in riichi gets the second, separate flag on top of the ordinary one.
        if (seat->IsInReach()) seat->furitenReach = true;
    }
}

void GameController::UpdateLogic() {
    // Each seat's yaku data keeps its own copy of the live tile count, so the copies have to be
    // refreshed after the wall has changed.
    const int rest = Yama::Instance().rest;
    for (const auto& seat : field->playerList) {
        S::YAKU_DATA[seat->index].REST = rest;
        seat->IsTempai();
    }
}

void GameController::EventUpdate(int, Player* player) {
    // The claimed tile is closed here, so anything that still needs it, such as the liability
    // check, has to run earlier.
    field->ronTargetHai = 0;
    S::WHO = player->index;
    UpdateLogic();
}

// Turns over one indicator per call, the first slot without the mark: with slot 6 already marked,
// slot 8 is next. When all four are marked nothing changes.
void GameController::AddKanDora() {
    for (int slot : kKanIndicatorSlots) {
        const int indicator = S::WAMPAI[slot];
        if ((indicator & C::DORAMEKURI_MARK) != 0) continue;
        S::WAMPAI[slot] = indicator | C::DORAMEKURI_MARK;
        // The tile is now visible to everyone, so each seat has one copy fewer of that kind left
        // to see.
        for (int seat = 0; seat < 4; ++seat) S::HAI_COUNT[seat][C::Kind(indicator)]--;
        return;
    }
}

// Expects the called tile to lie in the melds already and ronTargetHai to be still set. Kinds
// other than honours fall through both ranges.
void GameController::CheckPao(int who) {
    const int t = C::Kind(field->ronTargetHai);
    if (t >= C::JIHAI_HAKU && t <= C::JIHAI_CHUN) {
        CheckDaisangenPao(who);
    } else if (t >= C::JIHAI_TON && t <= C::JIHAI_PEI) {
        CheckDaisushiPao(who);
    }
}

namespace {

// Whether every kind of [first, last] appears at least three times among the seat's meld positions.
bool MeldsHoldSets(int who, int first, int last) {
    for (int kind = first; kind <= last; ++kind) {
        int n = 0;
        // Empty meld positions are 0 and must not be counted as a kind. A kan adds four, which
        // also meets the minimum of three.
        for (int code : S::FURO_HAI[who]) n += code != 0 && C::Kind(code) == kind;
        if (n < 3) return false;
    }
    return true;
}

}  // namespace

void GameController::CheckDaisangenPao(int who) {
    if (!MeldsHoldSets(who, C::JIHAI_HAKU, C::JIHAI_CHUN)) return;
    // The seat whose discard completed the last of the three dragon sets becomes liable. Own kans
    // do not run this check, so a set finished that way makes nobody liable.
    if (Player* feeder = field->lastPlayer()) feeder->paoDaisangen = true;
    field->paoHaiDaisangen = C::Kind(field->ronTargetHai);
}

void GameController::CheckDaisushiPao(int who) {
    if (!MeldsHoldSets(who, C::JIHAI_TON, C::JIHAI_PEI)) return;
    if (Player* feeder = field->lastPlayer()) feeder->paoDaisushi = true;
    field->paoHaiDaisushi = C::Kind(field->ronTargetHai);
}

// --- play actions ---

bool GameController::Tsumohai(int who) {
    return Draw(who, false);
}

bool GameController::RinsyanTsumohai(int who) {
    return Draw(who, true);
}

bool GameController::Draw(int who, bool rinsyan) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    // The waiting riichi must be settled before the draw test, because the four-riichi test reads
    // REACH, which is written in this step.
    UpdateTakuRee();
    const int kind = CalcRyukyoku();
    if (kind != C::RYUKYOKU_NONE) {
        // Online the match server announces the draw.
        if (!match->IsOnlineMulti()) Ryukyoku(kind);
        // True means the action was accepted, not that a tile was drawn: the hand may have ended
        // here instead.
        return true;
    }
    // Must precede the clearing of ronTargetHai below, or the seats that passed on the tile would
    // not be marked.
    SetFuriten();
    field->lastPlayerIndex = -1;
    field->ronTargetHai = 0;
    S::WHO = who;
    if (rinsyan) {
        seat->RinsyanTsumohai();
        // The indicator for a kan is turned over with its replacement draw, not when the kan is
        // declared.
        AddKanDora();
    } else {
        seat->Tsumohai();
    }
    Raise(ControllerEvent(rinsyan ? C::EVENT_RINSYANTSUMO : C::EVENT_TSUMOHAI, seat));
    return true;
}

bool GameController::Sutehai(int who, int index, SeatList canNakiPlayers) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    // Only the seat whose turn it is may discard. A refusal up to the seat's own check leaves the
    // controller's state untouched.
    if (seat == nullptr || who != S::WHO) return false;
    if (!seat->Sutehai(index)) return false;
    // The discarder's first go-around ends at the next draw or claim, not now, so a riichi can
    // still be judged against it.
    clearIchijunWaitingWho = who;
    UpdateLogic();
    Raise(ControllerEvent(C::EVENT_SUTEHAI, seat, SeatsPayload(canNakiPlayers)));
    return true;
}

bool GameController::Reach(int who, int index, SeatList canNakiPlayers) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    if (!seat->Reach(index)) return false;
    // Only noted as waiting here; the stick is paid in UpdateTakuRee once nobody has won on the
    // tile.
    isReachSuccessWaiting = true;
    clearIchijunWaitingWho = who;
    UpdateLogic();
    Raise(ControllerEvent(C::EVENT_REACH, nullptr, who));
    Raise(ControllerEvent(C::EVENT_REACH_SUTEHAI, seat, SeatsPayload(canNakiPlayers)));
    return true;
}

void GameController::AfterCall(int who, int eventType) {
    Player* seat = field->player(who);
    Raise(ControllerEvent(eventType, field->lastPlayer(), who));
    // Read after the meld was added, so a count of at most 1 means that this call opened the hand.
    const bool opened = S::YAKU_DATA[who].F_COUNT <= 1;
    if (eventType == C::EVENT_KAN) {
        if (who == field->myPlayerIndex && opened) match->CountLocalFuro();
        EventUpdate(who, seat);
        // An open kan stops here because the seat first needs its replacement tile, which comes
        // through RinsyanTsumohai.
        return;
    }
    EventUpdate(who, seat);
    Raise(ControllerEvent(C::EVENT_UPDATE_TEBAN, nullptr, who));
    if (who == field->myPlayerIndex && opened) match->CountLocalFuro();
    // Set before the think, which may discard at once. The think stays last because such a nested
    // discard changes the state used above.
    field->sutehaiOnlyState = true;
    seat->TebanThink(this, true);
}

bool GameController::Chi(int who, int haiIndex1, int haiIndex2) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    // Claiming the tile means nobody won on it, so the riichi is settled and furiten set before
    // the tiles move.
    UpdateTakuRee();
    SetFuriten();
    if (!seat->Chi(field->ronTargetHai, haiIndex1, haiIndex2, field->lastSutehaiIndex,
                   field->lastPlayerIndex)) {
        return false;
    }
    AfterCall(who, C::EVENT_CHI);
    return true;
}

bool GameController::ClaimOpenTile(int who, bool (Player::*call)(int, int, int), int eventType) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr) return false;
    UpdateTakuRee();
    SetFuriten();
    if (!(seat->*call)(field->ronTargetHai, field->lastSutehaiIndex, field->lastPlayerIndex)) return false;
    // The position matters: the new meld must already be in place, and AfterCall clears the tile
    // that this check reads.
    CheckPao(who);
    AfterCall(who, eventType);
    return true;
}

bool GameController::Pon(int who) {
    return ClaimOpenTile(who, &Player::Pon, C::EVENT_PON);
}

bool GameController::Minkan(int who) {
    return ClaimOpenTile(who, &Player::Minkan, C::EVENT_KAN);
}

bool GameController::Ankan(int who, int haiId, SeatList canNakiPlayers) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr || !seat->Ankan(haiId)) return false;
    Raise(ControllerEvent(C::EVENT_KAN, nullptr, who));
    S::WHO = who;
    UpdateLogic();
    // The kan is shown first, then the listed seats get their chance to rob it. The replacement
    // draw is a separate action that follows.
    Raise(ControllerEvent(C::EVENT_CHANKAN, seat, SeatsPayload(canNakiPlayers)));
    return true;
}

bool GameController::Kakan(int who, int haiId, SeatList canNakiPlayers) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr || !seat->Kakan(haiId)) return false;
    Raise(ControllerEvent(C::EVENT_KAN, nullptr, who));
    S::WHO = who;
    UpdateLogic();
    Raise(ControllerEvent(C::EVENT_CHANKAN, seat, SeatsPayload(canNakiPlayers)));
    return true;
}

bool GameController::Nukidora(int who, SeatList canNakiPlayers) {
    const ReentryGuard guard(depth_);
    Player* seat = Seat(who);
    if (seat == nullptr || !seat->Nukidora()) return false;
    Raise(ControllerEvent(C::EVENT_NUKIDORA, nullptr, who));
    S::WHO = who;
    UpdateLogic();
    Raise(ControllerEvent(C::EVENT_CHANKAN_NUKIDORA, seat, SeatsPayload(canNakiPlayers)));
    return true;
}

}  // namespace morvane::mahjong
