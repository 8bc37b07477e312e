/*
 * Moves the roulette arrow frame by frame and counts down the move time. Start fixes the target,
 * then Step is called each frame until it returns true: it speeds up and spins, sets one braking
 * rate, and from then on leaves the motion to Brake. MoveTimer works on the two times its caller
 * passes in.
 */
#include "babanuki/model/Roulette.h"

#include <algorithm>
#include <cmath>

#include "babanuki/model/GuideData.h"

namespace morvane::babanuki {

float Roulette::TargetAngle(int32_t targetPlate, int32_t r) {
    return static_cast<float>((r + 90 * targetPlate + 180) % 360);
}

int32_t Roulette::Plate(float angle) {
    return static_cast<int32_t>(std::floor(angle / 90.0f)) % 4;
}

void Roulette::Start(int32_t targetPlate, int32_t r) {
    angle = kStartAngle;
    target = TargetAngle(targetPlate, r);
    speed = 0;
    time = 0;
    stopped = false;
    braking_ = false;
    brake_ = 0;
}

void Roulette::Advance(float dt) {
    angle += dt * speed;
    if (angle > 360) angle -= 360;
}

void Roulette::Brake(float dt) {
    speed = std::max(kMinSpeed, speed + brake_ * dt);
    Advance(dt);
    // The floor of 120 keeps the arrow turning until it passes the target. The speed test ignores
    // the pass a whole turn earlier, when the arrow is still far faster.
    if (speed < 144 && angle > target) {
        angle = target;
        stopped = true;
    }
}

bool Roulette::Step(float dt) {
    if (stopped) return true;
    time += dt;
    if (braking_) {
        Brake(dt);
        return stopped;
    }
    speed = std::min(kMaxSpeed, speed + kMaxSpeed * dt);
    Advance(dt);
    if (time > kSpinTime) {
        const float left = (target > angle ? target : target + 360) - angle;
        if (left < 120) {
            // The even braking rate is speed squared over twice the distance: 1440 with 100
            // degrees left brakes over 460 degrees at about -2254 per second squared.
            brake_ = -speed * speed / (2 * (left + 360));
            braking_ = true;
            Brake(dt);
        }
    }
    return stopped;
}

void MoveTimer::Start() {
    elapsedTime = 0;
    naviTimeIndex = 0;
}

MoveTimer::Count MoveTimer::Advance(float dt, float& timeBase, float& timeLong) {
    Count out;
    elapsedTime += dt;
    const float b = timeBase, l = timeLong;
    float nb = b, nl = l;
    if (b > 0) {
        nb = b - dt;
        if (nb <= 0) {
            // The overshoot is carried over: base 0.05 and dt 0.1 take 0.05 from the long time.
            nl = l + nb;
            nb = 0;
        }
    } else if (l > 0) {
        nl = l - dt;
    }
    if (elapsedTime >= 3) {
        const float total = b + l;
        const struct {
            float low, high;
            int32_t below;
            int32_t hint;
        } kHurry[] = {
            {23, 25, 1, GuideData::TIMER_A},
            {18, 20, 2, GuideData::TIMER_B},
            {8, 10, 3, GuideData::TIMER_C},
            {-1e9f, 5, 4, GuideData::TIMER_D},
        };
        for (int32_t k = 0; k < 4; ++k) {
            const auto& h = kHurry[k];
            // naviTimeIndex only rises until the next Start, so a hint shows once although its
            // window spans many frames.
            if (total >= h.low && total <= h.high && naviTimeIndex < h.below) {
                out.hint = h.hint;
                naviTimeIndex = k + 1;
                break;
            }
        }
    }
    if (nb + std::max(nl, 0.0f) <= 0) out.timeUp = true;
    timeBase = nb;
    timeLong = std::max(nl, 0.0f);
    return out;
}

}  // namespace morvane::babanuki
