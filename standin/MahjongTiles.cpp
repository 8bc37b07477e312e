/*
 * Builds the tile set, keeps hands in order and decides whether tiles form a complete hand. Codes
 * are reduced to kinds and counted per kind, so a red five plays as a plain five and differs only
 * in sorting. The completeness test searches those counts recursively, and the search for waits
 * runs that test once for each kind that could be added. Nothing here keeps state between calls.
 */
#include "standin/MahjongTiles.h"

#include <algorithm>

namespace standin::mahjong {
namespace {

// Doubling leaves room for a red five just before the plain ones: kind 4 gives 8, a red 5 gives 9,
// a plain 5 gives 10. Empty slots sort first.
int SortKey(int code) {
    if (code == 0) return 0;
    return 2 * Kind(code) - ((code & kRedBit) != 0 ? 1 : 0);
}

void Bubble(Hand& hand, int slots) {
    for (int pass = 0; pass < slots - 1; ++pass) {
        for (int k = 0; k + 1 < slots; ++k) {
            if (SortKey(hand[k]) > SortKey(hand[k + 1])) std::swap(hand[k], hand[k + 1]);
        }
    }
}

// Whether the counts split into `sets` runs or triplets and, when `pair`, one pair.
bool Split(std::array<int, 64>& c, int sets, bool pair) {
    // The lowest kind left must belong to a pair, a triplet or a run starting at it, so if none of
    // these works the split fails.
    int k = 1;
    while (k < 64 && c[k] == 0) ++k;
    if (k >= 64) return sets == 0 && !pair;
    if (pair && c[k] >= 2) {
        c[k] -= 2;
        const bool ok = Split(c, sets, false);
        // Each trial restores the counts for the next one. With 2 2 2 3 3 and one set, the pair of
        // 2s fails, then the triplet of 2s leaves 3 3 as the pair.
        c[k] += 2;
        if (ok) return true;
    }
    if (sets > 0 && c[k] >= 3) {
        c[k] -= 3;
        const bool ok = Split(c, sets - 1, pair);
        c[k] += 3;
        if (ok) return true;
    }
    if (sets > 0 && !IsHonor(k) && k + 2 < 64 && c[k + 1] > 0 && c[k + 2] > 0 && IsKind(k + 2) &&
        (k & 0x30) == ((k + 2) & 0x30)) {
        --c[k], --c[k + 1], --c[k + 2];
        const bool ok = Split(c, sets - 1, pair);
        ++c[k], ++c[k + 1], ++c[k + 2];
        if (ok) return true;
    }
    return false;
}

}  // namespace

bool IsKind(int kind) {
    const int n = kind & 0x0F;
    if (kind >= 1 && kind <= 41 && (kind & 0x30) <= 0x20) return n >= 1 && n <= 9;
    return kind >= 49 && kind <= 55;
}

bool IsHonor(int kind) {
    return kind >= 49;
}

bool IsTerminalOrHonor(int kind) {
    return IsHonor(kind) || (kind & 0x0F) == 1 || (kind & 0x0F) == 9;
}

std::vector<int> TileSet() {
    std::vector<int> tiles;
    for (int kind = 1; kind <= 55; ++kind) {
        if (!IsKind(kind)) continue;
        for (int copy = 0; copy < 4; ++copy) {
            const bool red = !IsHonor(kind) && (kind & 0x0F) == 5 && copy == 0;
            tiles.push_back(red ? kind | kRedBit : kind);
        }
    }
    return tiles;
}

// Holes in the first 13 slots are filled from the back, so the drawn tile in slot 13 moves in
// first; without a hole it stays apart, unsorted.
void SortHand(Hand& hand) {
    for (int i = 0; i < 13; ++i) {
        if (hand[i] != 0) continue;
        for (int j = 13; j > i; --j) {
            if (hand[j] == 0) continue;
            hand[i] = hand[j];
            hand[j] = 0;
            break;
        }
    }
    Bubble(hand, 13);
}

void SortAllSlots(Hand& hand) {
    Bubble(hand, 14);
}

std::array<int, 64> Counts(const std::vector<int>& tiles) {
    std::array<int, 64> c{};
    for (int t : tiles) {
        if (t != 0 && IsKind(Kind(t))) ++c[Kind(t)];
    }
    return c;
}

bool IsComplete(const std::vector<int>& closedTiles, int openMelds) {
    const int sets = 4 - openMelds;
    // With one open meld, three sets and a pair remain, so exactly 11 closed tiles are needed.
    if (sets < 0 || static_cast<int>(closedTiles.size()) != sets * 3 + 2) return false;
    std::array<int, 64> c = Counts(closedTiles);
    if (Split(c, sets, true)) return true;
    if (openMelds != 0) return false;
    int pairs = 0, orphans = 0;
    bool orphanPair = false, onlyOrphans = true;
    for (int k = 1; k < 64; ++k) {
        if (c[k] == 2) ++pairs;
        if (c[k] > 0 && !IsTerminalOrHonor(k)) onlyOrphans = false;
        if (c[k] > 0 && IsTerminalOrHonor(k)) ++orphans;
        if (c[k] == 2 && IsTerminalOrHonor(k)) orphanPair = true;
    }
    // Only exact twos count as pairs, so four of a kind is not two pairs.
    return pairs == 7 || (onlyOrphans && orphans == 13 && orphanPair);
}

std::vector<int> Waits(const std::vector<int>& closedTiles, int openMelds) {
    std::vector<int> waits;
    const std::array<int, 64> held = Counts(closedTiles);
    std::vector<int> tiles = closedTiles;
    tiles.push_back(0);
    for (int kind = 1; kind <= 55; ++kind) {
        // A kind the seat already holds four times in its closed tiles cannot be waited for.
        if (!IsKind(kind) || held[kind] >= 4) continue;
        tiles.back() = kind;
        if (IsComplete(tiles, openMelds)) waits.push_back(kind);
    }
    return waits;
}

}  // namespace standin::mahjong
