#pragma once

#include "platform/runtime/Random.h"

namespace morvane::mahjong {

// The generator every computer-player draw comes from (temperament, per-hand riichi roll, call draw).
// A seeded match sets it, so the same seed replays the same decisions.
class CpuRandom {
public:
    static platform::Random& Get() { return *current_; }
    // Null goes back to the players' own generator.
    static void Set(platform::Random* random) { current_ = random != nullptr ? random : &own_; }

private:
    static inline platform::Random own_{};
    static inline platform::Random* current_ = &own_;
};

}  // namespace morvane::mahjong
