#pragma once

#include <cstdint>
#include <vector>

namespace morvane::babanuki {

class Player;
struct CardInfo;

// The pair rule of Old Maid: two non-joker cards of the same number form a pair.
class BabanukiLogic {
public:
    // One pair of a hand; cardId0 stands earlier in the hand.
    struct CardPair {
        int32_t cardId0 = 0;
        int32_t cardId1 = 0;
        bool operator==(const CardPair&) const = default;
    };

    // The pairs of the seat's hand, each once (a number occurs at most twice in the deck); the hand is not
    // changed. Empty for a missing seat.
    static std::vector<CardPair> FindPair(const Player* player);
    // Ascending card code: spades before hearts, the joker last.
    static void SortCards(std::vector<CardInfo>& cards);
    static void SortCards(std::vector<int32_t>& cardIds);
    // The same pairs as FindPair over plain codes, flattened: first card, partner, next first card, ...
    static std::vector<int32_t> FindDropCard(const std::vector<int32_t>& cardIds);
};

}  // namespace morvane::babanuki
