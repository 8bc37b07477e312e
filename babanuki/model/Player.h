#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace morvane::babanuki {

class Game;

// One card of a hand in display order; appealed is the mark its holder puts on a card of the arranged
// hand, shown to the seat that takes from it next.
struct CardInfo {
    int32_t cardId = 0;
    bool appealed = false;
};

// One Old Maid seat: identity, items and the hand.
class Player {
public:
    enum STATE : int32_t { INPLAY = 0, AGARI = 1, END = 2 };
    enum JokerGlassState : int32_t { EnableUse = 0, Using = 1, Used = 2, DisableUse = 3 };
    enum USERTYPE : int32_t { NORMAL = 0, HONNIN = 1, GEININ = 2 };

    explicit Player(int32_t index);

    void Init();
    // HONNIN for a member account (1-999), GEININ for a guest celebrity (above 100000000).
    USERTYPE UserType() const;
    void AddCard(int32_t cardId);
    // Removes the first card with that id and returns its position; 0, and nothing removed, when the card
    // is not in the hand.
    int32_t RemoveCard(int32_t cardId);
    void ClearDeck() { deck.clear(); }
    void SetDeck(const std::vector<int32_t>& cardIds);
    // Clears every mark, then marks the cards at the given positions (positions outside the hand ignored).
    void SetDeckApeel(const std::vector<int32_t>* indexes);
    void ResetDeckApeel();
    void SortDeck();
    // An unbiased random rearrangement; every mark is cleared.
    void ShuffleDeck(platform::Random& random);
    std::vector<int32_t> GetDeckIdList() const;
    bool HasJoker() const;
    // A computer seat's choice of the position to take from seat `from`: uniform, moved one place on
    // while the glasses are on and the choice is the joker.
    int32_t ThinkTakeCard(const Game& game, int32_t from, platform::Random& random) const;
    // A computer seat's decision to use the shuffle item: 5 % once another seat is down to 3 cards or fewer,
    // only while this seat holds the joker and more than 2 cards.
    bool ThinkUseShuffleItem(const Game& game, platform::Random& random) const;

    int32_t index = 0;
    std::string playerName;
    std::string userId;
    int32_t userType = 0;
    int32_t iconId = 0;
    int32_t syogoId = 0;
    int32_t syogoCnt = 0;
    int32_t oshiCardId = 0;
    float issuiRyoku = 0;
    int32_t shuffleItemCnt = 0;
    int32_t jokerGlassesCnt = 0;
    JokerGlassState jokerGlassesState = EnableUse;
    int32_t jokerGlassesRemainTurn = 0;
    std::vector<CardInfo> deck;
    bool isTaked = false;
    STATE state = INPLAY;
    // Finishing place 1-4; 0 while none.
    int32_t ranking = 0;
    int32_t shuffleCnt = 0;
};

}  // namespace morvane::babanuki
