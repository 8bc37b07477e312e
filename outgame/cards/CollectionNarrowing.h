#pragma once

#include <string>
#include <vector>

#include "data/MstIdolCardList.h"
#include "data/userIdolCard.h"

namespace morvane {

// The filters of the narrowing panels over a card list, applied in this order: rarity tiers, members,
// then the settable cards (those in their bonus period); a kind with nothing chosen does not filter,
// and within a kind any one choice matches. The result is sorted by the list's order.
class CollectionNarrowing {
public:
    struct Choices {
        // Tier numbers 1, 3, 5, 7, 9 (each covers that rarity and the one above), in switch order.
        std::vector<int> tiers;
        // Member ids in group and switch order.
        std::vector<int> members;
        bool settable = false;
    };

    // A tier choice keeps, for each master card of a chosen tier in table order, the first card of the
    // list with that card id: at most one card per id. A member choice keeps every card of each chosen
    // member, member by member.
    static std::vector<userIdolCard> Narrow(const std::vector<userIdolCard>& cards, const Choices& choices,
                                            const MstIdolCardList* master, const std::string& sortLabel);
};

}  // namespace morvane
