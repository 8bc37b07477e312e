#pragma once

#include "platform/runtime/Math.h"

namespace morvane::mahjong {

// Where the 3D table's parts stand in the world the table camera sees (orthographic, looking along +z,
// 1 unit from the bottom of the screen to its top). The table leans back from the player by kTilt so
// the tiles' near sides show; on it every seat has its own space, the local seat's turned a quarter per
// seat (0 the local seat at the bottom, 1 right, 2 across, 3 left), in which its pond and hand lie with
// their owner towards -y. The local hand stands apart, nearer the camera, leaning towards the player.
struct TableLayout {
    static constexpr float kCameraSize = 0.5f;
    static constexpr float kTilt = 35;
    static constexpr float kTableScale = 0.6f;
    static constexpr platform::Vec3 kTablePosition{0, 0, 0};
    // The local hand's node: its row runs from x = 0 to the melds' right end, 0.72.
    static constexpr float kHandScale = 0.78f;
    static constexpr platform::Vec3 kHandPosition{-0.2808f, -0.405f, -0.2f};
    // The height of the screen's bottom band whose touches go to the local hand, in canvas units (of 1920):
    // the hand row with room for a raised tile.
    static constexpr float kHandTouchHeight = 380;
    // A seat's pond starts this far out from the table's centre, its left edge at kPondLeft.
    static constexpr float kPondNear = 0.2f;
    static constexpr float kPondLeft = -0.12f;
    // The other seats' hands: distance from the centre, and the left end of their rows.
    static constexpr platform::Vec2 kSideHand{-0.29f, -0.4f};
    static constexpr platform::Vec2 kAcrossHand{-0.29f, -0.54f};
    static constexpr float kOtherHandScale = 1.0f;

    // The rotation about z of a seat's space on the table, degrees.
    static float SeatAngle(int seat) { return 90.0f * static_cast<float>(seat & 3); }
    // A seat's point turned into the table's space.
    static platform::Vec2 ToTable(int seat, platform::Vec2 p);
};

}  // namespace morvane::mahjong
