#pragma once

#include <array>
#include <cstdint>

#include "platform/render/Color.h"

namespace morvane {

// One glow stick the local player brought to a match.
struct CyalumeInfo {
    int32_t cyalumeId = 0;
    int32_t cyalumeCnt = 0;
    // 0 not used yet in this match, 1 on, 2 off.
    int32_t state = 0;
};

// The colours of the glow-stick ids 501 to 510 in order: red, pink, purple, orange, yellow, yellow green,
// green, cyan, blue, white.
inline constexpr std::array<platform::Color, 10> kCyalumeColors = {{{0.95f, 0.2f, 0.25f, 1},
                                                                    {1, 0.5f, 0.75f, 1},
                                                                    {0.6f, 0.3f, 0.9f, 1},
                                                                    {1, 0.55f, 0.15f, 1},
                                                                    {1, 0.92f, 0.25f, 1},
                                                                    {0.65f, 0.95f, 0.25f, 1},
                                                                    {0.2f, 0.85f, 0.35f, 1},
                                                                    {0.25f, 0.9f, 0.95f, 1},
                                                                    {0.25f, 0.45f, 1, 1},
                                                                    {1, 1, 1, 1}}};

// The colour of a glow-stick id; null for an id outside 501-510.
inline const platform::Color* CyalumeColor(int32_t cyalumeId) {
    return cyalumeId >= 501 && cyalumeId <= 510 ? &kCyalumeColors[static_cast<size_t>(cyalumeId - 501)]
                                                : nullptr;
}

}  // namespace morvane
