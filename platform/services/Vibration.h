#pragma once

namespace platform {

// The device's vibration. The desktop has none; tests install a recorder.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual bool Supported() const = 0;
    // A short vibration.
    virtual void Vibrate() = 0;

    static Vibration& Current();
    // Null restores the desktop form. The installed object must outlive its installation.
    static void Install(Vibration* vibration);
};

class DesktopVibration : public Vibration {
public:
    bool Supported() const override { return false; }
    void Vibrate() override {}
};

class RecordingVibration : public Vibration {
public:
    bool Supported() const override { return true; }
    void Vibrate() override { ++count; }
    int count = 0;
};

}  // namespace platform
