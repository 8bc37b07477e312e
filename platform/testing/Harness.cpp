/*
 * Runs a Runtime frame by frame for a test: the waiting and advancing calls come down to
 * Runtime::Frame(). The runtime owns the clock, and clock_ merely points into it, so it is valid
 * as long as runtime_ is. Reported faults are both recorded and turned into test failures.
 */
#include "platform/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace platform::testing {

Harness::Harness(int framesPerSecond) {
    auto clock = std::make_unique<ManualClock>(framesPerSecond);
    clock_ = clock.get();
    runtime_ = std::make_unique<Runtime>(std::move(clock));
    runtime_->SetFaultHandler([this](const std::string& message) {
        faults_.push_back(message);
        ADD_FAILURE() << message;
    });
}

Harness::~Harness() = default;

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Frame();
}

void Harness::Advance(double seconds) {
    const double fps = clock_->FramesPerSecond();
    // Rounds up to whole frames: 0.51 s at 60 fps is 30.6, so 31 frames. The small subtraction
    // keeps floating-point error just above a whole number from costing an extra frame.
    const int frames = static_cast<int>(std::ceil(seconds * fps - 1e-6));
    Step(frames);
}

bool Harness::StepUntil(const std::function<bool()>& predicate, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime_->Frame();
        std::this_thread::yield();
    }
    return true;
}

bool Harness::AwaitOutside(const std::function<bool()>& predicate, double realSeconds) {
    clock_->Hold(true);
    const bool held = StepUntil(predicate, realSeconds);
    clock_->Hold(false);
    return held;
}

void Harness::LoadScene(const std::string& name, Runtime::SceneBuilder builder) {
    runtime_->RegisterScene(name, std::move(builder));
    runtime_->LoadScene(name);
    Step();
}

}  // namespace platform::testing
