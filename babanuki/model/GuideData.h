#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane::babanuki {

// The guide member's comments during an Old Maid match: id (also the number of the member's voice line
// played with it), which of the four guide pictures to show, and the balloon text.
class GuideData {
public:
    struct Guide {
        int32_t id = 0;
        int32_t image = 1;
        std::string text;
    };

    static constexpr int32_t INTRODUCTION = 11004;
    static constexpr int32_t AUTOPLAY = 26001;
    static constexpr int32_t ACTION_SHUFFLE_A = 21001;
    static constexpr int32_t ACTION_SHUFFLE_B = 21002;
    static constexpr int32_t ACTION_SHUFFLE_C = 21003;
    static constexpr int32_t ACTION_SHUFFLE_D = 22001;
    static constexpr int32_t ACTION_SHUFFLE_OTHER = 23001;
    static constexpr int32_t ACTION_TAKE_JOKER = 24001;
    static constexpr int32_t ACTION_GIVE_JOKER = 25001;
    static constexpr int32_t TIMER_A = 27001;
    static constexpr int32_t TIMER_B = 27002;
    static constexpr int32_t TIMER_C = 27003;
    static constexpr int32_t TIMER_D = 27004;
    static constexpr int32_t ACTION_AGARI = 28001;
    static constexpr int32_t ACTION_LOSE = 28002;
    static constexpr int32_t GAMESTART_A = 20001;
    static constexpr int32_t GAMESTART_B = 20002;
    static constexpr int32_t REMAIN_A = 29001;
    static constexpr int32_t REMAIN_B = 29002;
    static constexpr int32_t REMAIN_C = 29003;
    static constexpr int32_t REMAIN_D = 29004;
    static constexpr int32_t REMAIN_E = 29005;
    static constexpr int32_t REMAIN_F = 29006;

    // The first row with that id, or null.
    static const Guide* Get(int32_t guideId);

    static const std::vector<Guide> guideTable;
};

}  // namespace morvane::babanuki
