#pragma once

#include <cstdint>

namespace morvane {

// One glow stick the local player brought to a match.
struct CyalumeInfo {
    int32_t cyalumeId = 0;
    int32_t cyalumeCnt = 0;
    // 0 not used yet in this match, 1 on, 2 off.
    int32_t state = 0;
};

}  // namespace morvane
