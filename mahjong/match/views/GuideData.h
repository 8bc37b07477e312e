#pragma once

#include <array>
#include <string>
#include <vector>

namespace morvane::mahjong {

// The guide member's lines during a match: the fixed table of hints (each also the number of the
// member's voice line that goes with it) and the announcement at the start of a hand.
class GuideData {
public:
    struct Guide {
        int id = 0;
        // Which of the member's four guide pictures (0-3).
        int imageId = 0;
        int voiceId = 0;
        std::string text;
        // Smaller is more urgent.
        int Priority = 100;
        // The voice plays even with the guide switched off.
        bool always = false;
    };

    static const std::vector<Guide>& guideTablle();
    static const std::array<const char*, 4> guide_ba;
    static const std::array<const char*, 4> guide_kaze;
    static const std::array<const char*, 4> guide_kyoku;

    // The first hint of that id; null when the table has none.
    static const Guide* Get(int id);
    // The announcement of the current hand for the local seat's wind (0 East .. 3 North), with the
    // dealer's line when the local seat deals.
    static std::string GetStartKyokuText(int kaze);
};

}  // namespace morvane::mahjong
