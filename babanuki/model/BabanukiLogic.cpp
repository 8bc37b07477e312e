/*
 * Picks the same-number pairs out of a hand, given as a player's deck or as bare card codes, and
 * sorts hands by code. Both searches pass over the joker and read the hand without changing it; no
 * state is kept between calls.
 */
#include "babanuki/model/BabanukiLogic.h"

#include <algorithm>

#include "babanuki/model/BabanukiConst.h"
#include "babanuki/model/Player.h"

namespace morvane::babanuki {

std::vector<BabanukiLogic::CardPair> BabanukiLogic::FindPair(const Player* player) {
    std::vector<CardPair> pairs;
    if (!player) return pairs;
    const auto& deck = player->deck;
    // Writing i + 1 < size() matters for an empty hand, where size() - 1 would wrap to a huge
    // unsigned value.
    for (size_t i = 0; i + 1 < deck.size(); ++i) {
        if (BabanukiConst::IsJoker(deck[i].cardId)) continue;
        for (size_t j = i + 1; j < deck.size(); ++j) {
            if (BabanukiConst::IsJoker(deck[j].cardId)) continue;
            if (BabanukiConst::GetCardNum(deck[j].cardId) == BabanukiConst::GetCardNum(deck[i].cardId)) {
                pairs.push_back({deck[i].cardId, deck[j].cardId});
                // Stopping at the first partner gives one pair per number: 101, 500, 201 yields
                // {101, 201}. Used cards are not marked, so three cards of one number would give
                // two overlapping pairs.
                break;
            }
        }
    }
    return pairs;
}

void BabanukiLogic::SortCards(std::vector<CardInfo>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardInfo& a, const CardInfo& b) { return a.cardId < b.cardId; });
}

void BabanukiLogic::SortCards(std::vector<int32_t>& cardIds) {
    std::sort(cardIds.begin(), cardIds.end());
}

std::vector<int32_t> BabanukiLogic::FindDropCard(const std::vector<int32_t>& cardIds) {
    std::vector<int32_t> drops;
    for (size_t i = 0; i + 1 < cardIds.size(); ++i) {
        if (BabanukiConst::IsJoker(cardIds[i])) continue;
        for (size_t j = i + 1; j < cardIds.size(); ++j) {
            if (!BabanukiConst::IsJoker(cardIds[j]) &&
                BabanukiConst::GetCardNum(cardIds[j]) == BabanukiConst::GetCardNum(cardIds[i])) {
                drops.push_back(cardIds[i]);
                drops.push_back(cardIds[j]);
                break;
            }
        }
    }
    return drops;
}

}  // namespace morvane::babanuki
