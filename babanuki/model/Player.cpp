/*
 * Keeps one seat's hand as an ordered list of marked cards and makes the choices of a computer
 * seat. Takes and marks go by position, so adding appends and removing keeps the order of the
 * rest. The two Think methods only read the match and return a decision; carrying it out is left
 * to the caller.
 */
#include "babanuki/model/Player.h"

#include <algorithm>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/BabanukiLogic.h"
#include "babanuki/model/FisherYates.h"
#include "babanuki/model/Game.h"
#include "platform/runtime/Random.h"

namespace morvane::babanuki {

Player::Player(int32_t index) : index(index) {
    Init();
}

void Player::Init() {
    shuffleCnt = 0;
    state = INPLAY;
    ranking = 0;
    deck.clear();
}

Player::USERTYPE Player::UserType() const {
    if (userType >= 1 && userType <= 999) return HONNIN;
    if (userType > 100000000) return GEININ;
    return NORMAL;
}

void Player::AddCard(int32_t cardId) {
    deck.push_back({cardId, false});
}

int32_t Player::RemoveCard(int32_t cardId) {
    for (size_t i = 0; i < deck.size(); ++i) {
        if (deck[i].cardId == cardId) {
            deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

void Player::SetDeck(const std::vector<int32_t>& cardIds) {
    deck.clear();
    for (int32_t id : cardIds) deck.push_back({id, false});
}

void Player::SetDeckApeel(const std::vector<int32_t>* indexes) {
    ResetDeckApeel();
    if (!indexes) return;
    for (int32_t i : *indexes) {
        if (i >= 0 && static_cast<size_t>(i) < deck.size()) deck[i].appealed = true;
    }
}

void Player::ResetDeckApeel() {
    for (auto& card : deck) card.appealed = false;
}

void Player::SortDeck() {
    BabanukiLogic::SortCards(deck);
}

void Player::ShuffleDeck(platform::Random& random) {
    ResetDeckApeel();
    if (deck.size() > 2) {
        FisherYates(deck, random);
    } else {
        // A hand of two is always swapped, where a random shuffle would leave it as it was half
        // the time. This branch draws no random number.
        std::reverse(deck.begin(), deck.end());
    }
}

std::vector<int32_t> Player::GetDeckIdList() const {
    std::vector<int32_t> ids;
    ids.reserve(deck.size());
    for (const auto& card : deck) ids.push_back(card.cardId);
    return ids;
}

bool Player::HasJoker() const {
    return std::any_of(deck.begin(), deck.end(), [](const CardInfo& c) {
        return BabanukiConst::GetCardSuite(c.cardId) == BabanukiConst::SUIT_JOKER;
    });
}

int32_t Player::ThinkTakeCard(const Game& game, int32_t from, platform::Random& random) const {
    const babanuki::Player* giver = game.Player(from);
    if (!giver || giver->deck.empty()) return 0;
    const int32_t n = static_cast<int32_t>(giver->deck.size());
    const int32_t r = random.Range(0, n);
    // Moving on wraps round the end: with the joker at position 2 of 3, r = 2 gives 0. With a
    // single card (0 + 1) % 1 is 0 again, so the joker is taken after all.
    if (jokerGlassesState == Using && BabanukiConst::IsJoker(giver->deck[r].cardId)) return (r + 1) % n;
    return r;
}

bool Player::ThinkUseShuffleItem(const Game& game, platform::Random& random) const {
    if (index == game.myPlayerIndex || shuffleItemCnt <= 0 || shuffleCnt > 0 || deck.size() <= 2 ||
        !HasJoker()) {
        return false;
    }
    size_t smallest = 10;
    for (int32_t i = 0; i < BabanukiConst::PLAYER_NUM; ++i) {
        const babanuki::Player* other = game.Player(i);
        if (i == index || !other) continue;
        // A seat that has left play counts as 0 cards, so once another seat has finished the limit
        // of 3 is met on each call.
        smallest = std::min(smallest, other->state == INPLAY ? other->deck.size() : size_t{0});
    }
    return smallest <= 3 && random.Range(0, 100) < 5;
}

}  // namespace morvane::babanuki
