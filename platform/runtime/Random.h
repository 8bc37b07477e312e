#pragma once

#include <cstdint>

namespace platform {

// A seedable generator (xoshiro256**). The same seed draws the same sequence on every machine, which
// is what replays of a seeded match rely on.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed);
    void Seed(uint64_t seed);

    // Uniform integer in [a, b); returns a when the range is empty.
    int Range(int a, int b);
    // Uniform float in [a, b], both ends included.
    float Range(float a, float b);
    // Uniform in [0, 1).
    double NextDouble();
    uint64_t NextU64();

private:
    uint64_t state_[4];
};

}  // namespace platform
