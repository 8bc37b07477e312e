#pragma once

namespace platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
};

// The eased share of the way (0 at t = 0, 1 at t = 1; back easings leave 0-1 in between).
float EaseValue(Ease ease, float t);

}  // namespace platform
