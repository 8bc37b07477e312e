/*
 * Sets up and deals the hands of a match and answers questions about turn order, ranking and dora.
 * Much of the state it works on lives outside the object, in MJLogicSys and the Yama instance; the
 * object keeps the seats and facts of the current hand. Init clears the match state, builds the
 * seats and then clears the hand; Haipai later makes a wall and DealFromYama hands out its tiles.
 * The dora queries read the dead wall in WAMPAI at each call.
 */
#include "mahjong/rules/FieldData.h"

#include <algorithm>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"
#include "mahjong/rules/MatchContext.h"
#include "mahjong/rules/Yama.h"

namespace morvane::mahjong {
namespace {

using S = MJLogicSys;

// Dead-wall slots of the dora indicators (first, then the four kan indicators); each ura lies one above.
constexpr int kIndicatorSlots[5] = {4, 6, 8, 10, 12};

}  // namespace

FieldData& FieldData::Current() {
    return MatchContext::Current().Table();
}

bool FieldData::Init(int myPlayerIndex_, const SeatFactory& makeSeat) {
    playerList.clear();
    if (myPlayerIndex_ < 0 || myPlayerIndex_ > 3) return false;
    myPlayerIndex = myPlayerIndex_;
    ClearForPlayGame();
    for (int seat = 0; seat < 4; ++seat) {
        std::unique_ptr<Player> built = makeSeat(seat);
        if (built == nullptr) {
            playerList.clear();
            return false;
        }
        playerList.push_back(std::move(built));
    }
    // Comes after the seats are built because it also resets each seat in the list.
    ClearForTaikyoku();
    return true;
}

void FieldData::ClearForPlayGame() {
    Yama::Instance().Clear();
    lastBa = 0;
    lastKyoku = 0;
    S::ClearForPlayGame();
}

void FieldData::ClearForTaikyoku() {
    totalKan = 0;
    lastSutehaiIndex = 0;
    lastPlayerIndex = 0;
    ronTargetHai = 0;
    chankanDat = 0;
    sutehaiOnlyState = false;
    agariPlayer1 = agariPlayer2 = agariPlayer3 = -1;
    ryukyokuId = -1;
    paoHaiDaisangen = 0;
    paoHaiDaisushi = 0;
    Yama::Instance().Clear();
    S::clearBa();
    S::ClearCpu();
    S::ClearPlayers();
    for (auto& seat : playerList) seat->ClearForTaikyoku();
}

void FieldData::Haipai() {
    totalKan = 0;
    Yama& yama = Yama::Instance();
    yama.Clear();
    yama.SetupYama();
    yama.SetupWampai();
    DealFromYama();
}

void FieldData::DealFromYama() {
    Yama& yama = Yama::Instance();
    const int oya = S::OYA;
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < 4; ++j) {
            const int seat = (oya + j) % 4;
            // Pass r fills slots 4r to 4r + 3, so three passes fill 0-11 and leave 12 and 13 to
            // the single draws below; the deal takes 53 tiles.
            for (int k = 0; k < 4; ++k) S::TEHAI[seat][4 * r + k] = yama.Tsumo(seat);
        }
    }
    for (int j = 0; j < 4; ++j) {
        const int seat = (oya + j) % 4;
        S::TEHAI[seat][12] = yama.Tsumo(seat);
    }
    S::TEHAI[oya][13] = yama.Tsumo(oya);
    setFirstDora();
    for (auto& seat : playerList) {
        if (seat->index == oya) {
            seat->SortTehaiNaki();
        } else {
            seat->SortTehai();
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        // Read after the last draw, so the four seats start with the same count.
        S::YAKU_DATA[seat].REST = yama.rest;
        S::SeatWaits(seat, S::AGARI_HAI[seat]);
    }
}

Player* FieldData::player(int index) const {
    if (index < 0 || index >= static_cast<int>(playerList.size())) return nullptr;
    return playerList[index].get();
}

Player* FieldData::currentPlayer() const {
    return player(S::WHO);
}

Player* FieldData::nextPlayer() {
    S::WHO = (S::WHO + 1) % 4;
    return player(S::WHO);
}

// Distance in turn order from the local seat: with local seat 2, seat 1 gives 3. A seat outside
// 0-3 gives -1.
int FieldData::Cha(int who) const {
    for (int offset = 0; offset < 4; ++offset) {
        if (who == (myPlayerIndex + offset) % 4) return offset;
    }
    return -1;
}

int FieldData::ReachPlayerCount() const {
    int n = 0;
    for (const MJLogicYaku& yaku : S::YAKU_DATA) n += yaku.REACH != 0;
    return n;
}

void FieldData::UpdateRanking() {
    std::vector<Player*> order;
    for (auto& seat : playerList) order.push_back(seat.get());
    // Highest score first; equal scores keep the lower seat first.
    std::stable_sort(order.begin(), order.end(),
                     [](const Player* a, const Player* b) { return a->Points() > b->Points(); });
    for (size_t rank = 0; rank < order.size(); ++rank) order[rank]->set_ranking(static_cast<int>(rank));
}

int FieldData::DoraHai(int haiId) {
    return S::DoraHai(haiId);
}

bool FieldData::IsDora(int haiId) const {
    // A red tile is dora by its own bit, whatever the indicators show.
    if ((haiId & MahjongConst::AKAHAI_BIT) != 0) return true;
    return DoraCount(haiId, false) > 0;
}

void FieldData::setFirstDora() {
    const int indicator = S::WAMPAI[4];
    // An empty or unknown slot names no kind, so the counts stay as they are.
    if (indicator == 0 || indicator == MahjongConst::UNKNOWN_HAI) return;
    for (int seat = 0; seat < 4; ++seat) S::HAI_COUNT[seat][MahjongConst::Kind(indicator)]--;
}

bool FieldData::IsAllLast() const {
    return S::KYOKU == 3;
}

bool FieldData::isMyTurn() const {
    return S::WHO == myPlayerIndex;
}

int FieldData::CountDoraHyojiHai(int haiId) const {
    int n = 0;
    for (int k = 0; k < 5; ++k) {
        const int indicator = S::WAMPAI[kIndicatorSlots[k]];
        // The first indicator counts without a mark; the four kan slots count only once their tile
        // carries DORAMEKURI_MARK.
        const bool revealed = k == 0 || (indicator & MahjongConst::DORAMEKURI_MARK) != 0;
        if (revealed && indicator != 0 && CompareHai(indicator, haiId)) ++n;
    }
    return n;
}

int FieldData::DoraCount(int haiId, bool reach) const {
    const int kind = MahjongConst::Kind(haiId);
    // Goes by the number of kans, not by the marks: totalKan 2 reads slots 4, 6 and 8, plus 5, 7
    // and 9 when ura applies. Two indicators pointing at the same kind count twice.
    const int indicators = std::min(totalKan + 1, 5);
    const bool ura = reach && S::MAH_RULE.RULE_DORA == 4;
    int n = 0;
    for (int k = 0; k < indicators; ++k) {
        const int slot = kIndicatorSlots[k];
        if (S::WAMPAI[slot] != 0 && DoraHai(S::WAMPAI[slot]) == kind) ++n;
        if (ura && S::WAMPAI[slot + 1] != 0 && DoraHai(S::WAMPAI[slot + 1]) == kind) ++n;
    }
    return n;
}

}  // namespace morvane::mahjong
