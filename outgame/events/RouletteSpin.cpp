/*
 * Advances the wheel's speed and angle frame by frame, first speeding up and then braking, until
 * the angle passes the target and is set to it.
 */
#include "outgame/events/RouletteSpin.h"

#include <algorithm>

namespace morvane {

// With both angles in 0-360 one correction is enough: 350 against a target of 10 gives 340, then
// -20, so the target is 20 ahead.
float RouletteSpin::Difference(float angle, float target) {
    float d = angle - target;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

void RouletteSpin::Turn(float dt) {
    angle_ += speed_ * dt;
    if (angle_ > 360) angle_ -= 360;
}

bool RouletteSpin::Step(float dt) {
    if (stopped_) return true;
    if (!braking_) {
        time_ += dt;
        speed_ = std::min(speed_ + kAcceleration * dt, kTopSpeed);
        Turn(dt);
        if (time_ <= kSpinUpTime || Difference(angle_, target_) >= -kBrakingReach) return false;
        braking_ = true;
    }
    // The first braking step runs in the frame that decided to brake.
    speed_ = std::max(speed_ - kDeceleration * dt, kCrawlSpeed);
    Turn(dt);
    // A positive difference means this step went past the target.
    if (Difference(angle_, target_) > 0) {
        angle_ = target_;
        stopped_ = true;
    }
    return stopped_;
}

}  // namespace morvane
