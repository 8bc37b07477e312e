#pragma once

#include <vector>

#include "platform/runtime/Random.h"

namespace morvane::mahjong {

// The wall of the current hand: 136 tiles in draw order, the live tiles left and the next draw position.
// Offline it is built and shuffled here and its last 14 tiles become the engine's dead wall; online it is
// taken from the match server's deal notice.
class Yama {
public:
    static constexpr int YAMANUM = 136;

    static Yama& Instance();

    void Clear();
    // Builds the 136 tiles (one red five per suit by the engine rule) and shuffles them; rest = 136.
    void SetupYama();
    // Moves the last 14 wall positions into the dead wall in pairs from the end; rest drops by 14.
    void SetupWampai();
    // Online deal. False, with the wall cleared, when the dead wall has not 14 codes or the draw
    // position lies outside the wall.
    bool SetupWithData(const std::vector<int>& yama, const std::vector<int>& wampai, int ptr, int restCount);
    // One live draw for seat who; 0 when no live tile is left.
    int Tsumo(int who);
    // One replacement draw for seat who; UNKNOWN_HAI when the four replacement slots are empty.
    int WampaiTsumo(int who);
    // The code at a wall position, 0 outside the wall.
    int IndexOf(int index) const;

    int max() const { return YAMANUM; }
    int Rest() const { return rest; }
    const std::vector<int>& yama() const { return arrayYama; }

    // The generator the shuffles draw from; null goes back to the wall's own generator.
    void SetRandom(platform::Random* random) { random_ = random != nullptr ? random : &defaultRandom_; }

    std::vector<int> arrayYama;
    int rest = 0;
    int yamaPtr = 0;

private:
    Yama();
    platform::Random defaultRandom_;
    platform::Random* random_;
};

}  // namespace morvane::mahjong
