/*
 * Turns readable tile notation into engine tile codes and writes them into the rules engine's
 * shared rows. ParseHand splits a hand into concealed tiles and melds, reading each group through
 * Hais, and SetSeat copies the result into one seat of MJLogicSys, while SetWampai fills the dead
 * wall. Notation that is rejected ends the process through Bad, so callers get no error value to
 * check.
 */
#include "mahjong/testing/TestHands.h"

#include <cstdlib>
#include <sstream>

#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/rules/MahjongConst.h"

namespace morvane::mahjong::test {

namespace {

[[noreturn]] void Bad(const std::string& text) {
    std::fprintf(stderr, "bad test hand notation: %s\n", text.c_str());
    std::abort();
}

// The bases lie 16 apart, which leaves the tile number in the low four bits and the suit above
// them; TileText splits a code the same way.
int SuitBase(char c, const std::string& text) {
    switch (c) {
        case 'm':
            return 0;
        case 'p':
            return 16;
        case 's':
            return 32;
        case 'z':
            return 48;
        default:
            Bad(text);
    }
}

}  // namespace

std::string TileText(int code) {
    if (code == 0) return "-";
    const int kind = MahjongConst::Kind(code);
    const int number = kind & 0x0F;
    const int suit = kind >> 4;
    if (number < 1 || number > 9 || (suit == 3 && number > 7)) return "?";
    // The red bit counts only on a five of the three number suits and is ignored elsewhere. A red
    // five prints as 0, the digit Hais reads back as red.
    const bool red = (code & MahjongConst::AKAHAI_BIT) != 0 && number == 5 && suit < 3;
    return std::string(1, static_cast<char>('0' + (red ? 0 : number))) + "mpsz"[suit];
}

std::vector<int> Hais(const std::string& text) {
    std::vector<int> out;
    std::vector<int> digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c - '0');
            continue;
        }
        int base = SuitBase(c, text);
        if (digits.empty()) Bad(text);
        // The letter comes after its digits, so every digit gathered since the last letter gets
        // this base: "123m4z" yields 1, 2, 3 and 52.
        for (int d : digits) {
            if (base == 48 && (d < 1 || d > 7)) Bad(text);
            out.push_back(d == 0 ? (base + 5) | 0x8000 : base + d);
        }
        digits.clear();
    }
    // Digits left over here had no suit letter after them.
    if (!digits.empty()) Bad(text);
    return out;
}

int Hai(const std::string& text) {
    std::vector<int> v = Hais(text);
    if (v.size() != 1) Bad(text);
    return v[0];
}

TestHand ParseHand(const std::string& text) {
    TestHand hand;
    std::istringstream in(text);
    std::string token;
    bool first = true;
    int slot = 0;
    while (in >> token) {
        // Only the first token can be the concealed tiles; a hand may also start with a meld and
        // have none.
        if (first && token[0] >= '0' && token[0] <= '9') {
            hand.concealed = Hais(token);
            first = false;
            continue;
        }
        first = false;
        if (slot >= 4) Bad(text);
        std::vector<int> tiles = Hais(token.substr(1));
        int type = 0;
        switch (token[0]) {
            case 'c':
                type = 3;
                break;
            case 'p':
                type = 2;
                break;
            case 'k':
                type = 1;
                break;
            case 'a':
                type = 0;
                break;
            case 'K':
                type = 1;
                break;
            default:
                Bad(text);
        }
        size_t want = (type == 3 || type == 2) ? 3 : 4;
        if (tiles.size() != want) Bad(text);
        if (token[0] == 'K') {
            // An added kan shares type 1 with an open kan. Position 3 stays 0, and that gap tells
            // the two apart.
            for (int p = 0; p < 3; ++p) hand.furoHai[slot * 5 + p] = tiles[p];
            hand.furoHai[slot * 5 + 4] = tiles[3];
        } else {
            for (size_t p = 0; p < tiles.size(); ++p) hand.furoHai[slot * 5 + static_cast<int>(p)] = tiles[p];
        }
        // A closed kan has no called tile and does not count as an open meld, so F_COUNT leaves it
        // out.
        if (type != 0) {
            hand.furoHai[slot * 5] |= 0x80;  // the called tile
            ++hand.openMelds;
        }
        hand.furoType[slot] = type;
        ++slot;
    }
    return hand;
}

void SetSeat(int who, const std::string& text) {
    TestHand hand = ParseHand(text);
    TehaiArray& row = MJLogicSys::TEHAI[who];
    row.Fill(0);
    size_t n = hand.concealed.size();
    if (n > 14) Bad(text);
    // 14 - 3 x melds tiles is a hand with its drawn tile: the last one goes to slot 13.
    bool drawn = n % 3 == 2;
    // With one meld and 11 concealed tiles, 11 % 3 is 2: ten tiles fill slots 0 to 9 and the
    // eleventh goes to slot 13. With 13 tiles the remainder is 1 and slot 13 stays 0.
    for (size_t i = 0; i + (drawn ? 1 : 0) < n; ++i) row[static_cast<int>(i)] = hand.concealed[i];
    if (drawn) row[13] = hand.concealed.back();
    MJLogicSys::FURO_HAI[who] = hand.furoHai;
    MJLogicSys::FURO_TYPE[who] = hand.furoType;
    MJLogicSys::YAKU_DATA[who].F_COUNT = hand.openMelds;
}

void SetWampai(int dora, int ura) {
    WampaiArray& w = MJLogicSys::WAMPAI;
    w.Fill(0);
    // Replacement tiles still in place (a drawn one is 0); kan indicators not set point at nothing.
    for (int s = 0; s < 4; ++s) w[s] = Hai("2z");
    w[4] = dora;
    w[5] = ura;
}

}  // namespace morvane::mahjong::test
