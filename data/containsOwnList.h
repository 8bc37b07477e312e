#pragma once

#include "data/JSonBasedList.h"
#include "data/RankingPlayerEntry.h"

namespace morvane {

// An entry of the ranking page around the player.
class containsOwn : public RankingPlayerEntry {};

class containsOwnList : public JSonBasedList<containsOwn> {
public:
    containsOwnList() : JSonBasedList("containsOwnList") {}
    // The first entry with the rank.
    const containsOwn* Get(int ranking) const { return FindFirst<int>(&containsOwn::ranking, ranking); }
};

}  // namespace morvane
