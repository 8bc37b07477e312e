/*
 * Builds the planar shadow matrix and sends it with the colour to the material on each frame, so a
 * changed field needs no extra call.
 */
#include "mahjong/match/views/PaiShadow.h"

#include <cmath>

namespace morvane::mahjong {

std::array<float, 16> PaiShadow::Matrix(const std::array<float, 4>& plane,
                                        const std::array<float, 4>& light) {
    float length = 0;
    for (float c : plane) length += c * c;
    length = std::sqrt(length);
    std::array<float, 4> p{};
    if (length > 0.00001f) {
        for (int i = 0; i < 4; ++i) p[i] = plane[i] / length;
    }
    float d = 0;
    for (int i = 0; i < 4; ++i) d += p[i] * light[i];
    // With the default light and plane, d is 0.894 and a point with w = 1 lands at z = -0.447 /
    // 0.894 = -0.5.
    std::array<float, 16> m{};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) m[r * 4 + c] = (r == c ? d : 0) - light[r] * p[c];
    }
    return m;
}

void PaiShadow::OnFrame() {
    if (!material) return;
    material->SetColor("_Color", color);
    material->SetMatrix("_ProjectMatrix", Matrix(plane, posLight));
}

}  // namespace morvane::mahjong
