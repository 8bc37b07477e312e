#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/userIdolCard.h"

namespace morvane {

// The four orders of the card lists, each descending by its key with equal keys by card id
// descending: 0 "Season" (the master card's season), 1 "特攻値" (the bonus in hundredths, truncated),
// 2 "レアリティ" (the master card's rarity), 3 "Lv" (the level). A list knows its order only by the
// label. The narrowing panels sort their result with the order of the list's label.
class CollectionNarrowDownSort {
public:
    static constexpr std::array<const char*, 4> sortConditions = {"Season", "特攻値", "レアリティ", "Lv"};

    // 0 for an empty label, the label's index, or -1 for a label that is none of the four.
    static int IndexOf(const std::string& label);
    // Sorts in place with the order of the index; any other index leaves the list as it is.
    static void SortBy(int index, std::vector<userIdolCard>& cards);

    int sortType = 0;
    void SetSortType(const std::string& label) { sortType = IndexOf(label); }
    std::vector<userIdolCard>& Sort(std::vector<userIdolCard>& cards) {
        SortBy(sortType, cards);
        return cards;
    }
};

}  // namespace morvane
