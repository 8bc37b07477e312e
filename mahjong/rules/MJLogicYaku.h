#pragma once

#include <cstdint>

namespace morvane::mahjong {

// One seat's situation for an evaluation.
class MJLogicYaku {
public:
    int F_COUNT = 0;    // open melds
    int REST = 0;       // live tiles left in the wall
    int RON = 0;        // the tile won on by ron; 0 for a self-draw
    uint8_t REACH = 0;  // 0 none, 1 riichi, 2 double riichi
    bool IPPATSU = false;
    bool RINSYAN = false;  // winning on a replacement tile
    bool CHANKAN = false;  // robbing a kan
    bool ICHIJUN = false;  // this seat's first go-around is still uninterrupted

    MJLogicYaku() = default;
    MJLogicYaku(const MJLogicYaku&) = default;
    MJLogicYaku& operator=(const MJLogicYaku&) = default;

    void Clear() { *this = MJLogicYaku(); }
    void CopyTo(MJLogicYaku& dst) const { dst = *this; }
};

}  // namespace morvane::mahjong
