/*
 * Selects the vibration in use, the installed one or else a single desktop object that does
 * nothing, through an atomic pointer that threads can read and replace.
 */
#include "platform/services/Vibration.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<Vibration*>& Installed() {
    static std::atomic<Vibration*> vibration{nullptr};
    return vibration;
}

}  // namespace

Vibration& Vibration::Current() {
    static DesktopVibration desktop;
    Vibration* installed = Installed().load();
    return installed ? *installed : desktop;
}

void Vibration::Install(Vibration* vibration) {
    Installed().store(vibration);
}

}  // namespace platform
