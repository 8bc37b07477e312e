/*
 * Expands a seed into four state words and derives integers and floats from them, with NextU64 as
 * the single source of draws.
 */
#include "platform/runtime/Random.h"

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    // SplitMix advances seed by reference, so the four words differ and the state cannot be all
    // zero, where NextU64 would stay at 0.
    for (auto& s : state_) s = SplitMix(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    // An empty range consumes no draw, so the sequence does not move.
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    // For a span of 10, just the six highest 64-bit values are redrawn.
    do {
        x = NextU64();
    } while (x >= limit);
    return static_cast<int>(a + static_cast<int64_t>(x % span));
}

double Random::NextDouble() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

float Random::Range(float a, float b) {
    // 24 bits over the closed interval, so both ends can come up.
    const double unit = static_cast<double>(NextU64() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(a + (b - a) * unit);
}

}  // namespace platform
