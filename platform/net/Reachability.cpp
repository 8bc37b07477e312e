/*
 * Answers from the first source that has a value: the forced one, then the cached one, then a walk
 * over the network interfaces. The mutex guards the cache variables. The forced value is atomic
 * and is read before the lock.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <mutex>

namespace platform {
namespace {

// Callers ask every frame; the system is asked at most this often.
constexpr auto kCacheFor = std::chrono::milliseconds(500);

std::atomic<int> forced{-1};  // -1 none, 0 unreachable, 1 reachable
std::mutex cacheMutex;
std::chrono::steady_clock::time_point askedAt;
bool cached = false;
bool everAsked = false;

}  // namespace

bool Reachability::AskSystem() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the null test must precede the read of
        // its family.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_UP)) continue;
        const int family = entry->ifa_addr->sa_family;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING);
    }
    freeifaddrs(list);
    return found;
}

bool Reachability::IsReachable() {
    const int force = forced.load();
    if (force >= 0) return force == 1;
    std::lock_guard lock(cacheMutex);
    const auto now = std::chrono::steady_clock::now();
    // everAsked makes the first call ask whatever askedAt holds. After an answer at 0 ms, a call
    // at 499 ms gets the cached one and a call at 500 ms asks again.
    if (!everAsked || now - askedAt >= kCacheFor) {
        cached = AskSystem();
        askedAt = now;
        everAsked = true;
    }
    return cached;
}

void Reachability::Force(std::optional<bool> reachable) {
    forced = reachable ? (*reachable ? 1 : 0) : -1;
}

}  // namespace platform
