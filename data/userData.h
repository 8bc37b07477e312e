#pragma once
// Partial: only the favourite member and the home card's member, which the stored preferences keep.

#include <memory>

namespace morvane {

// The player's own state, refreshed from every reply that carries "userData".
class userData {
public:
    // The card shown on the home screen.
    struct HomeCard {
        int memberId = 0;
    };

    // The favourite member ("oshimen").
    int memberId = 0;
    std::unique_ptr<HomeCard> oshiIdolCardHome;
};

}  // namespace morvane
