#pragma once

namespace morvane {

// The turn of the roulette wheel from its idle angle to the angle the server's result falls on: it speeds
// up at a fixed rate to its top speed, turns at least kSpinUpTime, starts braking when the target comes
// within reach ahead, and brakes to a crawl until it meets the target, where it stops exactly. Angles are
// in degrees, kept in 0-360.
class RouletteSpin {
public:
    static constexpr float kAcceleration = 1440;  // degrees per second, per second
    static constexpr float kTopSpeed = 720;
    static constexpr float kDeceleration = 1584;
    static constexpr float kCrawlSpeed = 60;
    static constexpr float kSpinUpTime = 2;
    // Braking starts once the target lies between this many and 180 degrees ahead.
    static constexpr float kBrakingReach = 120;

    RouletteSpin(float angle, float target) : angle_(angle), target_(target) {}

    // One frame of dt seconds; true once the wheel stands on the target.
    bool Step(float dt);

    float Angle() const { return angle_; }
    float Speed() const { return speed_; }
    float Time() const { return time_; }
    bool Braking() const { return braking_; }
    bool Stopped() const { return stopped_; }

    // angle - target brought into -180 to 180: negative while the target is ahead.
    static float Difference(float angle, float target);

private:
    void Turn(float dt);

    float angle_;
    float target_;
    float speed_ = 0;
    float time_ = 0;
    bool braking_ = false;
    bool stopped_ = false;
};

}  // namespace morvane
