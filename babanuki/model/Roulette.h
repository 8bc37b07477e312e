#pragma once

#include <cstdint>

namespace morvane::babanuki {

// The motion of the first-player and shuffle roulettes: the arrow speeds up to 1440 degrees per second,
// spins for 2 s, then brakes evenly so that it comes to rest on a target angle one turn and a bit later.
// Angles are degrees in [0, 360); plate i lights while floor(angle / 90) mod 4 is i, and the target
// plate number k stops the arrow on plate (k + 2) mod 4.
class Roulette {
public:
    static constexpr float kStartAngle = 45;
    static constexpr float kMaxSpeed = 1440;
    static constexpr float kMinSpeed = 120;
    static constexpr float kSpinTime = 2;

    // r is the offset inside the plate, a whole number in [10, 80).
    static float TargetAngle(int32_t targetPlate, int32_t r);
    // The plate lit at an angle.
    static int32_t Plate(float angle);

    void Start(int32_t targetPlate, int32_t r);
    // One frame of dt seconds; true once the arrow rests on the target.
    bool Step(float dt);

    float angle = kStartAngle;
    float target = 0;
    float speed = 0;
    float time = 0;
    bool stopped = false;

private:
    void Advance(float dt);
    void Brake(float dt);

    bool braking_ = false;
    float brake_ = 0;
};

// The online move timer of the local seat: a per-action base time, then the long time of the match.
// Counted on the wall clock by the timer view; the hurry hints are judged on the time left before a count.
class MoveTimer {
public:
    struct Count {
        // A hurry hint to show (0 none) and whether the time ran out in this count.
        int32_t hint = 0;
        bool timeUp = false;
    };

    void Start();
    // Takes dt seconds from timeBase, then from timeLong; the caller keeps both in the match state.
    Count Advance(float dt, float& timeBase, float& timeLong);

    float elapsedTime = 0;
    int32_t naviTimeIndex = 0;
};

}  // namespace morvane::babanuki
