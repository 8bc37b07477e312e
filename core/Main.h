#pragma once
// Partial: only LoadMenu; start-up, the login switch, the other scene loads and the match starts come
// with start-up and scene routing.

namespace morvane {

// The process-wide start-up and routing service.
class Main {
public:
    // Changes to the "menu" scene behind the closing transition; without a transition in the current
    // scene nothing is loaded.
    static void LoadMenu();
};

}  // namespace morvane
