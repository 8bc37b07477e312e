#pragma once

namespace morvane::mahjong {

class Player;

// What the further discard units and call thinkers share: their conditions, the tile tests against seats
// in riichi, the wall read-ahead and the flush count.
class FurtherThink {
public:
    // East round (tonba), South round (nanba), the seat dealing (myOya) or not (notOya).
    static bool conditionMatches(const Player& seat, bool tonba, bool nanba, bool myOya, bool notOya);
    // The tile's kind lies among the discards of another seat in riichi.
    static bool isGenbutsu(const Player& seat, int tile);
    // A number tile of the same suit and the same 1-4-7, 2-5-8 or 3-6-9 group as such a discard.
    static bool isSuji(const Player& seat, int tile);
    // A 1 or 9 of a suit.
    static bool IsTerminal(int tile);
    // The wall tile n places after the next draw position (the tile the seat draws at a coming turn).
    static int WallAhead(int n);
    // Sets the flag of every suit whose count in the 14 hand slots (an empty slot counts as characters)
    // reaches 8 less half the honours held; flags are never cleared here.
    static void CalcSomete(const Player& seat, bool& manzu, bool& pinzu, bool& souzu);
    // A uniform integer in [0, 100) from the players' generator.
    static int Draw();
};

}  // namespace morvane::mahjong
