#pragma once
// Partial: only LoadMenu, LoadMahjong, the login switch and the end of an online mahjong match; start-up, the
// other scene loads and the match starts come with start-up and scene routing.

namespace morvane {

// The process-wide start-up and routing service.
class Main {
public:
    // Changes to the "menu" scene behind the closing transition; without a transition in the current
    // scene nothing is loaded.
    static void LoadMenu();
    // Changes to the "mahjong" scene the same way.
    static void LoadMahjong();
    // Ends an online mahjong match: login is allowed again, the match client's connection is closed and
    // the online match record is cleared and saved.
    static void EndMultiMahjong();

    // Whether a tap on the title screen may start the login road.
    static inline bool canLogin = false;
};

}  // namespace morvane
