#pragma once

#include <cstdint>

namespace morvane {

// The Old Maid card code: suit x 100 + number. The 27-card deck holds the thirteen spades, the thirteen
// hearts and one joker, so every number forms exactly one pair and the joker is the card left at the end.
class BabanukiConst {
public:
    static constexpr int32_t PLAYER_NUM = 4;
    static constexpr int32_t NULL_CARD = 0;

    static constexpr int32_t SUIT_SPADE = 1;
    static constexpr int32_t SUIT_HEART = 2;
    static constexpr int32_t SUIT_JOKER = 5;

    static constexpr int32_t NUMBER_A = 1;
    static constexpr int32_t NUMBER_2 = 2;
    static constexpr int32_t NUMBER_3 = 3;
    static constexpr int32_t NUMBER_4 = 4;
    static constexpr int32_t NUMBER_5 = 5;
    static constexpr int32_t NUMBER_6 = 6;
    static constexpr int32_t NUMBER_7 = 7;
    static constexpr int32_t NUMBER_8 = 8;
    static constexpr int32_t NUMBER_9 = 9;
    static constexpr int32_t NUMBER_10 = 10;
    static constexpr int32_t NUMBER_J = 11;
    static constexpr int32_t NUMBER_Q = 12;
    static constexpr int32_t NUMBER_K = 13;

    static constexpr int32_t SPADE_START = 101;
    static constexpr int32_t SPADE_A = 101;
    static constexpr int32_t SPADE_K = 113;
    static constexpr int32_t SPADE_END = 113;
    static constexpr int32_t HEART_START = 201;
    static constexpr int32_t HEART_A = 201;
    static constexpr int32_t HEART_K = 213;
    static constexpr int32_t HEART_END = 213;
    static constexpr int32_t JOKER = 500;
    static constexpr int32_t ALLCARD_NUM = 27;

    static constexpr int32_t GetCardSuite(int32_t id) { return id / 100; }
    static constexpr int32_t GetCardNum(int32_t id) { return id % 100; }
    static constexpr bool IsJoker(int32_t id) { return id >= 500 && id < 600; }
    // A code of the 27-card deck.
    static constexpr bool IsDeckCard(int32_t id) {
        return (id >= SPADE_START && id <= SPADE_END) || (id >= HEART_START && id <= HEART_END) ||
               id == JOKER;
    }
};

}  // namespace morvane
