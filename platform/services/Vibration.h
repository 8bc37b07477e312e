#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The device's vibration. The desktop has none; tests install a recorder.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual bool Supported() const = 0;
    // The device's default vibration.
    virtual void Vibrate() = 0;
    // A vibration of about this many milliseconds.
    virtual void VibrateFor(int64_t milliseconds) = 0;

    static Vibration& Current();
    // Null restores the desktop form. The installed object must outlive its installation.
    static void Install(Vibration* vibration);
};

class DesktopVibration : public Vibration {
public:
    bool Supported() const override { return false; }
    void Vibrate() override {}
    void VibrateFor(int64_t /*milliseconds*/) override {}
};

class RecordingVibration : public Vibration {
public:
    bool Supported() const override { return true; }
    void Vibrate() override { ++count; }
    void VibrateFor(int64_t milliseconds) override { durations.push_back(milliseconds); }
    int count = 0;
    std::vector<int64_t> durations;
};

}  // namespace platform
