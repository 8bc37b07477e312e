#pragma once

#include <cstdio>
#include <string>

namespace morvane {

// The card screens' shared texts of a card's numbers.
class CardTexts {
public:
    // A bonus in percent as the screens show it: the shortest exact form ("12.34％", "5％"), or "ー" for
    // a card without bonus.
    static std::string Percent(float pctg) {
        if (!(pctg > 0)) return "ー";
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", static_cast<double>(pctg));
        return std::string(text) + "％";
    }
};

}  // namespace morvane
