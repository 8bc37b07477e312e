#pragma once

#include <cstdint>

namespace morvane {

// Short device vibrations; nothing on a device that cannot vibrate. Callers test the stored option
// Option::vibe_active first.
class VibrationManager {
public:
    enum class Type { Normal = 0, Short = 1, Middle = 2 };

    // Normal is the device's default vibration, Short 6 ms, Middle 12 ms.
    static void Vibrate(Type type);
    // 1000 ms or more give the default vibration.
    static void Vibrate(int64_t milliseconds);
    static void PlaySystemSound(int /*id*/) {}
};

}  // namespace morvane
