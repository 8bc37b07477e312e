/*
 * Turns a tile code into a picture name by splitting its kind into suit and number, with the back
 * as the answer for codes that fail the range checks.
 */
#include "mahjong/match/views/TilePictures.h"

#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong {

std::string TilePictures::Name(int code) {
    if (code <= 0 || code > 0xFFFF) return "tile_back";
    const int kind = MahjongConst::Kind(code);
    const int suit = kind >> 4, number = kind & 0x0F;
    const bool valid = suit < 3 ? number >= 1 && number <= 9 : number >= 1 && number <= 7;
    if (!valid || code == 255) return "tile_back";
    // The red bit counts only on a five of the first three suits; elsewhere it is ignored and the
    // plain name is used.
    const bool red = (code & MahjongConst::AKAHAI_BIT) != 0 && suit < 3 && number == 5;
    return "tile_" + std::to_string(kind) + (red ? "_red" : "");
}

}  // namespace morvane::mahjong
