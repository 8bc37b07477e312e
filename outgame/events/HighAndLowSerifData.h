#pragma once

#include <array>

namespace morvane {

// The guide member's lines of the high-and-low event, by situation: which of the member's four pictures
// shows, and one text per member line pattern (1 to 5).
class HighAndLowSerifData {
public:
    struct Serif {
        int id;
        // The member picture, 1 to 4.
        int pattern;
        std::array<const char*, 5> msg;
    };
    static const std::array<Serif, 12> serifs;

    // The first entry with the id, or null.
    static const Serif* GetSerif(int id);
};

}  // namespace morvane
