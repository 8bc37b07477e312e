/*
 * Selects the share service in use, the installed one or else a single desktop object, through an
 * atomic pointer that threads can read and replace.
 */
#include "platform/services/SocialShare.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<SocialShare*>& Installed() {
    static std::atomic<SocialShare*> share{nullptr};
    return share;
}

}  // namespace

SocialShare& SocialShare::Current() {
    static DesktopSocialShare desktop;
    SocialShare* installed = Installed().load();
    return installed ? *installed : desktop;
}

void SocialShare::Install(SocialShare* share) {
    Installed().store(share);
}

}  // namespace platform
