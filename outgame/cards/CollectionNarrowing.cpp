/*
 * Copies the given cards, cuts the copy down by tier, by member and by bonus period, and hands it
 * to CollectionNarrowDownSort for the final order. Each step works on the result of the one
 * before, and the caller's list stays untouched.
 */
#include "outgame/cards/CollectionNarrowing.h"

#include "outgame/cards/CollectionNarrowDownSort.h"

namespace morvane {

std::vector<userIdolCard> CollectionNarrowing::Narrow(const std::vector<userIdolCard>& cards,
                                                      const Choices& choices, const MstIdolCardList* master,
                                                      const std::string& sortLabel) {
    std::vector<userIdolCard> list = cards;
    std::vector<int> tierCards;
    if (master) {
        for (int tier : choices.tiers) {
            for (const MstIdolCard& card : *master) {
                if (card.rarityType == tier || card.rarityType == tier + 1) tierCards.push_back(card.cardId);
            }
        }
    }
    // This tests the collected ids and not the choice, so with a null master the tiers drop
    // nothing.
    if (!tierCards.empty()) {
        std::vector<userIdolCard> narrowed;
        for (int cardId : tierCards) {
            for (const userIdolCard& card : list) {
                if (card.cardId == cardId) {
                    narrowed.push_back(card);
                    break;
                }
            }
        }
        list = std::move(narrowed);
    }
    // Unlike the tiers, a chosen member without cards leaves the list empty.
    if (!choices.members.empty()) {
        std::vector<userIdolCard> narrowed;
        for (int memberId : choices.members) {
            for (const userIdolCard& card : list) {
                if (card.memberId == memberId) narrowed.push_back(card);
            }
        }
        list = std::move(narrowed);
    }
    if (choices.settable) {
        std::erase_if(list, [](const userIdolCard& card) { return card.boostStatus == 0; });
    }
    CollectionNarrowDownSort sort;
    sort.SetSortType(sortLabel);
    // The sort is stable, so the order built above survives only among cards with equal key and
    // card id.
    sort.Sort(list);
    return list;
}

}  // namespace morvane
