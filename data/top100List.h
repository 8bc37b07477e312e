#pragma once

#include "data/JSonBasedList.h"
#include "data/RankingPlayerEntry.h"

namespace morvane {

// An entry of the first hundred of a player ranking.
class top100 : public RankingPlayerEntry {};

class top100List : public JSonBasedList<top100> {
public:
    top100List() : JSonBasedList("top100List") {}
    // The first entry with the rank.
    const top100* Get(int ranking) const { return FindFirst<int>(&top100::ranking, ranking); }
};

}  // namespace morvane
