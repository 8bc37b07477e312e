#pragma once

#include <string>

namespace morvane {

// A copy of one banner record: what a carousel page shows and what a tap on it does.
struct AdItemData {
    int bannerId = 0;
    int bannerType = 0;
    // The picture's address.
    std::string bannerUrl;
    std::string webUrl;
    std::string title;
    std::string body;
    std::string imageUrl;
    std::string dispDt;
};

}  // namespace morvane
