#pragma once
// The referee's own tile arithmetic: tile codes, the 136-tile set, the hand order the client keeps, and
// whether a hand is complete or ready. Written apart from the client's rules engine, so that the referee
// checks the client rather than repeating it.
//
// A tile code is its kind (1-9 characters, 17-25 circles, 33-41 bamboo, 49-55 winds and dragons) with
// 0x8000 set on the one red five of each suit; 0 is an empty slot.
#include <array>
#include <cstdint>
#include <vector>

namespace standin::mahjong {

constexpr int kRedBit = 0x8000;
constexpr int kNorth = 52;
constexpr int Kind(int code) {
    return code & 0x3F;
}
// The same for the kinds of one suit, and for all honours.
constexpr int Suit(int kind) {
    return kind & 0x30;
}
bool IsKind(int kind);
bool IsHonor(int kind);
bool IsTerminalOrHonor(int kind);

// The 136 tiles in a fixed order, each kind four times, the first five of each suit red.
std::vector<int> TileSet();

// The 14 slots of a seat: 0-12 the hand, 13 the tile just drawn.
using Hand = std::array<int, 14>;

// The client's order after a draw is discarded: tiles from the end fill the empty slots among 0-12,
// then 0-12 are sorted (empty first, by kind, a red five just before its plain twin).
void SortHand(Hand& hand);
// The client's order after a call: all 14 slots sorted.
void SortAllSlots(Hand& hand);

// Counts per kind (index 0-63) of the non-empty slots.
std::array<int, 64> Counts(const std::vector<int>& tiles);

// Whether these closed tiles (3n + 2 of them, n = 4 - open melds) make a complete hand: sets and a pair,
// seven pairs, or thirteen orphans (the last two only with no open meld).
bool IsComplete(const std::vector<int>& closedTiles, int openMelds);
// The kinds that would complete the closed tiles (3n + 1 of them).
std::vector<int> Waits(const std::vector<int>& closedTiles, int openMelds);

}  // namespace standin::mahjong
