// The computer seats of a MahjongTable: their turns and their answers to a discard.
#include <algorithm>

#include "standin/MahjongTable.h"

namespace standin::mahjong {
namespace {

// Kinds from 53 up are value tiles for any seat, while 49 to 52 count only as the seat's or the
// round's wind.
constexpr int kWhite = 53;

// How gladly a tile goes when discards are otherwise equal: lone honours first, then lone terminals,
// other lone tiles, and the drawn tile before the rest.
int LoneScore(const Hand& hand, const std::array<int, 64>& counts, int slot) {
    const int k = Kind(hand[slot]);
    bool alone = counts[k] == 1;
    for (int d = -2; d <= 2 && alone && !IsHonor(k); ++d) {
        const int n = k + d;
        if (d != 0 && n > 0 && n < 64 && Suit(n) == Suit(k) && IsKind(n) && counts[n] > 0) alone = false;
    }
    // Slot 13 holds the drawn tile, so its 1 only breaks a tie among tiles that have company.
    return !alone ? (slot == 13 ? 1 : 0) : IsHonor(k) ? 100 : IsTerminalOrHonor(k) ? 80 : 60;
}

}  // namespace

// A self-drawn tile is already among the closed tiles, but a ron tile still lies outside the hand
// and is added here; adding it in both cases would count it twice.
HandValue MahjongTable::CpuValue(int seat, int tile, bool tsumo) const {
    WinFacts facts;
    facts.closed = ClosedTiles(seat);
    if (!tsumo) facts.closed.push_back(tile);
    facts.winningTile = tile;
    facts.melds = melds_[seat];
    facts.tsumo = tsumo;
    facts.riichi = riichi_[seat];
    facts.lastTile = rest_ == 0;
    facts.seatWind = SeatWind(seat);
    facts.roundWind = 49 + ba_;
    facts.dealer = seat == kyoku_;
    facts.honba = honba_;
    return ValueOf(facts);
}

MahjongTable::Win MahjongTable::WinOf(int seat, const HandValue& v) const {
    return {seat, v.fu, v.han, v.amount, v.point, v.pointOya, sticks_, v.manganCount, v.yaku};
}

// One own discard among the waits blocks a ron on all of them. The hand must not hold the winning
// tile yet, because Waits tries each kind as the missing one.
bool MahjongTable::Furiten(int seat) const {
    if (missed_[seat]) return true;
    for (int kind : Waits(ClosedTiles(seat), OpenMelds(seat))) {
        for (int t : discards_[seat]) {
            if (Kind(t) == kind) return true;
        }
    }
    return false;
}

void MahjongTable::CpuTurn(int seat) {
    if (phase_ != Phase::Turn || turn_ != seat) return;
    // After a call nothing was drawn, so there is no self-draw win to look for.
    if (drawnTile_ != 0) {
        const HandValue value = CpuValue(seat, drawnTile_, true);
        if (!value.yaku.empty()) {
            SettleWins({WinOf(seat, value)}, false);
            return;
        }
    }
    const Hand& hand = hands_[seat];
    if (riichi_[seat]) {
        Discard(seat, 13, false);
        return;
    }
    // The discard that leaves the hand nearest to ready; copies of a kind leave the same hand.
    const std::array<int, 64> counts = Counts(std::vector<int>(hand.begin(), hand.end()));
    std::array<int, 64> shantenWithout;
    shantenWithout.fill(99);
    int best = -1, bestShanten = 99, bestScore = -1;
    // Slots run downwards and only a strictly better one replaces the best, so a full tie goes to
    // the higher slot.
    for (int i = 13; i >= 0; --i) {
        if (hand[i] == 0) continue;
        int& shanten = shantenWithout[Kind(hand[i])];
        if (shanten == 99) {
            std::vector<int> rest;
            for (int j = 0; j < 14; ++j) {
                if (j != i && hand[j] != 0) rest.push_back(hand[j]);
            }
            shanten = Shanten(rest, OpenMelds(seat));
        }
        const int score = LoneScore(hand, counts, i);
        if (shanten < bestShanten || (shanten == bestShanten && score > bestScore)) {
            best = i;
            bestShanten = shanten;
            bestScore = score;
        }
    }
    const bool riichi = bestShanten == 0 && OpenMelds(seat) == 0 && scores_[seat] >= 1000 && rest_ >= 4;
    Discard(seat, best, riichi);
}

void MahjongTable::CpuCalls(int tile, int from) {
    cpuRons_.clear();
    cpuCaller_ = -1;
    const int k = Kind(tile);
    for (int s = 0; s < 4; ++s) {
        // Human is also false for a person who is disconnected or expelled, so those seats are
        // answered for here too.
        if (s == from || Human(s)) continue;
        std::vector<int> closed = ClosedTiles(s);
        // Counted before the discard joins the closed tiles, so c[k] >= 2 below means two of the
        // seat's own.
        const std::array<int, 64> c = Counts(closed);
        closed.push_back(tile);
        if (IsComplete(closed, OpenMelds(s))) {
            const HandValue value = CpuValue(s, tile, false);
            if (!value.yaku.empty() && !Furiten(s)) {
                cpuRons_.push_back(WinOf(s, value));
                continue;
            }
            // A complete shape without a yaku, or one in furiten, still counts as passed, and
            // Furiten then refuses later rons.
            missed_[s] = true;
        }
        // Value tiles are the pons that keep a yaku in an open hand.
        const bool value = k >= kWhite || k == SeatWind(s) || k == 49 + ba_;
        // With four copies of a kind, two seats cannot both hold a pair besides the discard, so
        // one cpuCaller_ is enough.
        if (value && IsHonor(k) && c[k] >= 2 && !riichi_[s] && rest_ > 0) cpuCaller_ = s;
    }
}

}  // namespace standin::mahjong
