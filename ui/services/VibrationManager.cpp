/*
 * Turns a vibration type or a duration into one call on the platform's vibration service, made
 * only after its support check.
 */
#include "ui/services/VibrationManager.h"

#include "platform/services/Vibration.h"

namespace morvane {

void VibrationManager::Vibrate(Type type) {
    switch (type) {
        case Type::Short:
            Vibrate(int64_t{6});
            return;
        case Type::Middle:
            Vibrate(int64_t{12});
            return;
        // Leaves the switch for the default vibration below, while the timed types return through
        // the other overload.
        case Type::Normal:
            break;
    }
    platform::Vibration& vibration = platform::Vibration::Current();
    if (vibration.Supported()) vibration.Vibrate();
}

void VibrationManager::Vibrate(int64_t milliseconds) {
    platform::Vibration& vibration = platform::Vibration::Current();
    if (!vibration.Supported()) return;
    if (milliseconds >= 1000) {
        vibration.Vibrate();
    } else {
        vibration.VibrateFor(milliseconds);
    }
}

}  // namespace morvane
