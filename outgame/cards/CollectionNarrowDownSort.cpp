/*
 * Each order comes down to one integer key per card, so a single comparator serves them all; a
 * label's position in sortConditions must therefore match its case number in Key.
 */
#include "outgame/cards/CollectionNarrowDownSort.h"

#include <algorithm>

namespace morvane {
namespace {

int Key(int index, const userIdolCard& card) {
    switch (index) {
        // Without a master record the season or rarity key is 0, which puts the card below those
        // with positive keys.
        case 0:
            return card.mstIdolCard ? card.mstIdolCard->seasonId : 0;
        case 1:
            // In single precision, as the bonus is held.
            return static_cast<int>(card.suicidePctg * 100.0f);
        case 2:
            return card.mstIdolCard ? card.mstIdolCard->rarityType : 0;
        default:
            return card.level;
    }
}

}  // namespace

int CollectionNarrowDownSort::IndexOf(const std::string& label) {
    if (label.empty()) return 0;
    for (size_t i = 0; i < sortConditions.size(); ++i) {
        if (label == sortConditions[i]) return static_cast<int>(i);
    }
    return -1;
}

void CollectionNarrowDownSort::SortBy(int index, std::vector<userIdolCard>& cards) {
    // Stops the -1 of an unknown label, which Key would otherwise treat as the level order.
    if (index < 0 || index >= static_cast<int>(sortConditions.size())) return;
    std::stable_sort(cards.begin(), cards.end(), [index](const userIdolCard& a, const userIdolCard& b) {
        const int ka = Key(index, a), kb = Key(index, b);
        if (ka != kb) return ka > kb;
        return a.cardId > b.cardId;
    });
}

}  // namespace morvane
