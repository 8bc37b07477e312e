#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace platform {

// The local date and time as the wall clock shows it.
struct WallTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;  // 0 = Sunday
};

// Every source of time the system reads. The runtime asks for one frame step at a time; tests inject
// a ManualClock so that nothing depends on the machine's speed.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds from the previous frame to this one.
    virtual double NextFrameDelta() = 0;
    // Monotonic seconds since the clock was made.
    virtual double RealTime() const = 0;
    // Milliseconds since the Unix epoch, UTC.
    virtual int64_t UnixMillis() const = 0;
    // The local wall clock.
    virtual WallTime LocalNow() const;

    // The audio sample clock in seconds. By default it follows the frame time; an audio device
    // installs its own source.
    double AudioTime() const { return audioSource_ ? audioSource_() : frameTime_; }
    void SetAudioSource(std::function<double()> source) { audioSource_ = std::move(source); }

    // Kept by the runtime so the default audio clock can follow frames.
    void NoteFrameTime(double t) { frameTime_ = t; }

private:
    std::function<double()> audioSource_;
    double frameTime_ = 0;
};

// The machine's clocks; a frame's delta is the real time since the previous frame, capped so that a
// stall (a debugger, a slow disk) does not make timers jump by minutes.
class SystemClock : public Clock {
public:
    SystemClock();
    double NextFrameDelta() override;
    double RealTime() const override;
    int64_t UnixMillis() const override;

private:
    std::chrono::steady_clock::time_point start_;
    double lastFrame_ = 0;
};

// A clock that moves only when told: every frame advances exactly one step (1/60 s unless set), and
// real time moves with the frames unless a test moves it on its own.
class ManualClock : public Clock {
public:
    explicit ManualClock(int framesPerSecond = 60);

    double NextFrameDelta() override;
    double RealTime() const override { return realTime_; }
    int64_t UnixMillis() const override;
    WallTime LocalNow() const override;

    void SetFramesPerSecond(int fps) { fps_ = fps; }
    int FramesPerSecond() const { return fps_; }
    // Moves real time (and the wall clock) without a frame, e.g. for long-press thresholds.
    void AdvanceRealTime(double seconds) { realTime_ += seconds; }
    // While held, frames take no time: neither frame time nor real time moves.
    void Hold(bool held) { held_ = held; }
    // The wall clock reads this instant (UTC milliseconds) at real time 0; local time is UTC here.
    void SetUnixMillisAtStart(int64_t ms) { unixStart_ = ms; }

private:
    int fps_;
    bool held_ = false;
    double realTime_ = 0;
    int64_t unixStart_ = 1798761600000;  // 2027-01-01 00:00:00 UTC
};

// Breaks Unix milliseconds into a calendar date and time (UTC).
WallTime WallTimeFromUnixMillis(int64_t ms);

}  // namespace platform
