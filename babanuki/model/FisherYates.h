#pragma once

#include <utility>
#include <vector>

#include "platform/runtime/Random.h"

namespace morvane::babanuki {

// The unbiased shuffle of hands and decks: position p swaps with a uniform position in [0, p].
template <class T>
void FisherYates(std::vector<T>& items, platform::Random& random) {
    for (int p = static_cast<int>(items.size()) - 1; p > 0; --p) {
        const int r = random.Range(0, p + 1);
        std::swap(items[p], items[r]);
    }
}

}  // namespace morvane::babanuki
