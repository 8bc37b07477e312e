#pragma once

#include <string>
#include <vector>

#include "mahjong/rules/MJArray.h"

// Test support: hands written in a readable tile notation.
//
// Tiles: digits followed by a suit letter, m characters, p circles, s bamboo, z honours (1-7: East,
// South, West, North, white, green, red); 0 is the red five of its suit. "123m456p789s11z".
// A hand string is the concealed tiles, then one token per meld, separated by spaces:
//   c123m chi (the first tile is the called one), p555z pon, k5555m open kan, a1111s closed kan,
//   K5555p added kan (three tiles in positions 0-2 and the fourth in position 4).
namespace morvane::mahjong::test {

// The code of one tile, e.g. Hai("5m") = 5, Hai("0p") = red 5 circles, Hai("7z") = red dragon.
int Hai(const std::string& text);
// The notation of one tile code, flags other than the red five ignored: 5 -> "5m", red 5 circles -> "0p",
// 55 -> "7z"; "-" for an empty slot and "?" for no tile.
std::string TileText(int code);
// The codes of a run of tiles, e.g. Hais("123m4z").
std::vector<int> Hais(const std::string& text);

struct TestHand {
    std::vector<int> concealed;
    FuroHaiArray furoHai{};
    FuroTypeArray furoType{};
    int openMelds = 0;
};

TestHand ParseHand(const std::string& text);

// Writes a hand into seat who's engine rows: the concealed tiles in slots 0.., and on a self-draw the
// last concealed tile moves to slot 13 (the drawn tile). On a ron (ron true) the concealed part holds
// the 13 tiles before the win and slot 13 stays empty. The situation's F_COUNT follows the melds.
void SetSeat(int who, const std::string& text);

// A dead wall with the given dora indicator and ura indicator (0: none) and all replacement tiles in place.
void SetWampai(int dora, int ura);

}  // namespace morvane::mahjong::test
