// The round controller's hand ends: wins, draws, the advance to the next hand and the match end.
#include <algorithm>

#include "mahjong/rules/FieldData.h"
#include "mahjong/rules/GameController.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/Rule.h"
#include "mahjong/rules/RyukyokuResult.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {
using S = MJLogicSys;
using C = MahjongConst;
}  // namespace

// The points are moved first, since NextKyoku ranks the seats by them. The winner and the draw
// kind must also be set before it, because they select how the next hand is chosen.
void GameController::Hoora(int who, AgariResult agariResult) {
    const ReentryGuard guard(depth_);
    isReachSuccessWaiting = false;
    agariResult.Execute();
    field->agariPlayer1 = who;
    field->ryukyokuId = C::RYUKYOKU_NONE;
    NextKyoku();
    // By now the dealer and hand counters already describe the next hand; the values of the
    // finished one are in the field's last* members.
    Raise(ControllerEvent(AllSeats(), C::EVENT_HOURA, std::move(agariResult)));
}

void GameController::Ron(AgariResult agari1, std::optional<AgariResult> agari2,
                         std::optional<AgariResult> agari3) {
    const ReentryGuard guard(depth_);
    // A riichi whose discard is won on never succeeds, so its stick is not paid.
    isReachSuccessWaiting = false;
    // Taken before agari1 is moved into the list. The winner fields follow the argument order, not
    // the turn order made by the sort.
    const int discarder = agari1.whoFurikomi;
    field->agariPlayer1 = agari1.whoWin;
    if (agari2) field->agariPlayer2 = agari2->whoWin;
    if (agari3) field->agariPlayer3 = agari3->whoWin;
    std::vector<AgariResult> results;
    results.push_back(std::move(agari1));
    if (agari2) results.push_back(std::move(*agari2));
    if (agari3) results.push_back(std::move(*agari3));
    // The seat next in turn after the discarder comes first and alone takes the riichi sticks.
    std::stable_sort(results.begin(), results.end(), [discarder](const AgariResult& a, const AgariResult& b) {
        // Distance in turns from the discarder: with discarder 2, seat 3 gives 1 and seat 1 gives
        // 3, so seat 3 comes first.
        return (a.whoWin - discarder + 4) % 4 < (b.whoWin - discarder + 4) % 4;
    });
    for (size_t i = 1; i < results.size(); ++i) results[i].takuReech = 0;
    const bool tripleRon = results.size() == 3;
    // Three wins move no points and do not advance the hand. That is left to the abortive draw
    // declared afterwards, and advancing here as well would add a second counter stick.
    if (!tripleRon) {
        for (AgariResult& result : results) result.Execute();
    }
    if (tripleRon) {
        // The scene shows the three wins and then declares the abortive draw.
        field->ryukyokuId = C::RYUKYOKU_3CHAHO;
    } else {
        field->ryukyokuId = C::RYUKYOKU_NONE;
        NextKyoku();
    }
    Raise(ControllerEvent(AllSeats(), C::EVENT_RON, std::move(results)));
}

void GameController::Ryukyoku(int ryukyokuId) {
    const ReentryGuard guard(depth_);
    RyukyokuResult result(ryukyokuId);
    result.Execute();
    // NextKyoku takes a negative first winner as a draw, so a winner left from before would send
    // it down the win path.
    field->agariPlayer1 = field->agariPlayer2 = field->agariPlayer3 = -1;
    field->ryukyokuId = ryukyokuId;
    NextKyoku();
    Raise(ControllerEvent(C::EVENT_RYUKYOKU, nullptr, std::move(result)));
}

bool GameController::Do99(int who) {
    const ReentryGuard guard(depth_);
    if (Seat(who) == nullptr) return false;
    RyukyokuResult result(C::RYUKYOKU_9SYU9HAI);
    field->agariPlayer1 = field->agariPlayer2 = field->agariPlayer3 = -1;
    field->ryukyokuId = C::RYUKYOKU_9SYU9HAI;
    // No result is executed, so no points move. This event is queued before the counters advance,
    // unlike the one in Ryukyoku.
    Raise(ControllerEvent(C::EVENT_RYUKYOKU, nullptr, std::move(result)));
    NextKyoku();
    return true;
}

// The abortive draws are tested only while live tiles remain, and the first that holds decides. On
// an empty wall the hand ends as an exhaustive draw, where one seat with nagashi mangan is enough
// to change the kind.
int GameController::CalcRyukyoku() const {
    if (Yama::Instance().rest > 0) {
        if (Is4FuRenda()) return C::RYUKYOKU_4FURENDA;
        if (Is4kaikan()) return C::RYUKYOKU_4KAIKAN;
        if (Is4chaReach()) return C::RYUKYOKU_4CHAREACH;
        return C::RYUKYOKU_NONE;
    }
    for (const auto& seat : field->playerList) {
        if (seat->isNagashiMangan()) return C::RYUKYOKU_NAGASHIMANGAN;
    }
    return C::RYUKYOKU_NORMAL;
}

bool GameController::Is4FuRenda() const {
    // 66 live tiles: the moment before the dealer's second draw in a hand without kans.
    if (Yama::Instance().rest != 66) return false;
    const int first = C::Kind(S::SUTEHAI[0][0]);
    if (first < C::JIHAI_TON || first > C::JIHAI_PEI) return false;
    for (int seat = 1; seat < 4; ++seat) {
        if (C::Kind(S::SUTEHAI[seat][0]) != first) return false;
    }
    return true;
}

bool GameController::Is4kaikan() const {
    if (field->totalKan < 4) return false;
    int seats = 0;
    for (const auto& seat : field->playerList) seats += seat->kanCount > 0;
    // Four kans held by a single seat do not stop the hand; they must be spread over at least two.
    return seats >= 2;
}

bool GameController::Is4chaReach() const {
    for (const MJLogicYaku& yaku : S::YAKU_DATA) {
        if (yaku.REACH == 0) return false;
    }
    return true;
}

void GameController::NextKyoku() {
    field->UpdateRanking();
    isReachSuccessWaiting = false;
    // These copies are taken before any counter moves, because the end-of-match tests compare the
    // finished hand with the next one.
    field->lastOya = S::OYA;
    field->lastTakuRee = S::taku_ree;
    field->lastHonba = S::honba;
    field->lastKyoku = S::KYOKU;
    field->lastBa = S::BA;
    const int kind = field->ryukyokuId;
    // These kinds are a win or an exhaustive draw. Only they can pass the deal on; every other
    // kind keeps the dealer.
    if (kind == C::RYUKYOKU_NONE || kind == C::RYUKYOKU_NORMAL || kind == C::RYUKYOKU_NAGASHIMANGAN) {
        if (field->agariPlayer1 < 0) {
            NextKyokuByRyukyoku();
        } else {
            NextKyokuByAgari();
        }
        return;
    }
    // Abortive draws: the same dealer plays again with one more counter stick.
    S::honba += 1;
}

void GameController::NextKyokuByRyukyoku() {
    // The counter grows whether or not the dealer stays, and the riichi sticks remain on the table
    // for a later winner.
    S::honba += 1;
    Player* oya = field->player(S::OYA);
    if (oya == nullptr || !oya->IsTempai()) IncrementKyoku();
}

void GameController::NextKyokuByAgari() {
    S::taku_ree = 0;
    // Checking two winners is enough, since a triple ron ends as an abortive draw and does not
    // come here.
    if (field->agariPlayer1 == S::OYA || field->agariPlayer2 == S::OYA) {
        S::honba += 1;
    } else {
        S::honba = 0;
        IncrementKyoku();
    }
}

void GameController::IncrementKyoku() {
    // The hand number is not wrapped: after the fourth hand it goes from 3 to 4, which IsOverKyoku
    // reads as the end. The dealer does wrap, from seat 3 to seat 0.
    S::KYOKU += 1;
    S::OYA = (S::OYA + 1) % 4;
    S::WHO = S::OYA;
}

// Meant to be asked after NextKyoku. Past the first test, a finished fourth hand means that the
// dealer kept the deal, so S::OYA in the last two tests is still the dealer who just played.
bool GameController::IsSyukyoku() const {
    if (IsOverKyoku() || IsTobiSyukyoku()) return true;
    if (!IsAllLast()) return false;
    return IsAgariyameSyukyoku() || IsTempaiyameSyukyoku();
}

bool GameController::IsOverKyoku() const {
    return field->lastKyoku > 3 || S::KYOKU >= 4;
}

bool GameController::IsTobiSyukyoku() const {
    if (!Rule::Instance()->tobi) return false;
    for (const auto& seat : field->playerList) {
        // Exactly 0 points keeps a seat in the match.
        if (seat->Points() < 0) return true;
    }
    return false;
}

bool GameController::IsAllLast() const {
    return S::KYOKU != 0 && field->lastKyoku == 3;
}

bool GameController::IsAgariyameSyukyoku() const {
    if (!Rule::Instance()->agariyame) return false;
    const bool oyaWon = field->agariPlayer1 == S::OYA || field->agariPlayer2 == S::OYA;
    // Rank 0 is first place, so a last dealer who wins from behind plays on.
    return oyaWon && S::STATUS_RANK[S::OYA] == 0;
}

bool GameController::IsTempaiyameSyukyoku() const {
    if (!Rule::Instance()->agariyame) return false;
    const Player* oya = field->player(S::OYA);
    // A nine-terminals draw counts as ready whatever the dealer's hand, so a leading last dealer
    // also ends the match on it.
    const bool ready = (oya != nullptr && oya->IsTempai()) || field->ryukyokuId == C::RYUKYOKU_9SYU9HAI;
    return ready && S::STATUS_RANK[S::OYA] == 0;
}

void GameController::Syukyoku() {
    Raise(ControllerEvent(C::EVENT_SYUKYOKU, nullptr));
}

}  // namespace morvane::mahjong
