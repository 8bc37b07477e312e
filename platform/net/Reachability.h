#pragma once

#include <optional>

namespace platform {

// Whether the device has a network. The desktop form asks the system for an interface other than
// loopback that is up and has an address; tests switch the answer.
class Reachability {
public:
    static bool IsReachable();
    // A forced answer for tests; nullopt returns to asking the system.
    static void Force(std::optional<bool> reachable);
    // The system's own answer, never cached or forced.
    static bool AskSystem();
};

}  // namespace platform
