#pragma once

#include "platform/runtime/Math.h"

namespace morvane::mahjong {

// Where the table's tiles stand, in canvas units of the 1080 x 1920 reference screen from its centre.
// Seats are relative: 0 the local seat at the bottom, 1 right, 2 across, 3 left.
class TableLayout {
public:
    static constexpr platform::Vec2 kHandTile{68, 92};
    static constexpr platform::Vec2 kSmallTile{44, 60};
    static constexpr platform::Vec2 kPondTile{52, 70};
    // The drawn tile (hand slot 13) stands apart from the hand by this gap.
    static constexpr float kDrawnGap = 20;
    static constexpr float kSelectedLift = 26;

    // The centre of hand slot 0-13 of a seat.
    static platform::Vec2 HandTile(int seat, int slot);
    // The size of a seat's hand tiles.
    static platform::Vec2 HandTileSize(int seat) { return seat == 0 ? kHandTile : kSmallTile; }
    // The centre of the n-th discard of a seat: rows of 6, 6 and 6 tiles, then a last row of 7.
    static platform::Vec2 PondTile(int seat, int n);
    static int PondRow(int n) { return n < 18 ? n / 6 : 3; }
    static int PondColumn(int n) { return n - PondRow(n) * 6; }
    // The centre of the n-th tile of a seat's melds, from the outer end of its hand inwards.
    static platform::Vec2 MeldTile(int seat, int n);
};

}  // namespace morvane::mahjong
