/*
 * Holds one link for the whole process, guarded by a mutex; a newly recorded link replaces the
 * last.
 */
#include "platform/services/LaunchLink.h"

namespace platform {

std::mutex& LaunchLink::Mutex() {
    static std::mutex m;
    return m;
}

// Callers hold Mutex() for as long as they use this reference.
std::string& LaunchLink::Url() {
    static std::string url;
    return url;
}

std::string LaunchLink::getUrl() {
    std::lock_guard lock(Mutex());
    return Url();
}

void LaunchLink::clearUrl() {
    std::lock_guard lock(Mutex());
    Url().clear();
}

void LaunchLink::Record(std::string url) {
    std::lock_guard lock(Mutex());
    Url() = std::move(url);
}

}  // namespace platform
