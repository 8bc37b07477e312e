#include "mahjong/match/views/TableLayout.h"

namespace morvane::mahjong {
namespace {

// A point of the local seat's side turned to the given seat's side (a quarter turn per seat, counter-
// clockwise, so the seat on the right has its side on the right).
platform::Vec2 Turn(int seat, platform::Vec2 p) {
    switch (seat & 3) {
        case 1:
            return {-p.y, p.x};
        case 2:
            return {-p.x, -p.y};
        case 3:
            return {p.y, -p.x};
        default:
            return p;
    }
}

}  // namespace

platform::Vec2 TableLayout::HandTile(int seat, int slot) {
    if (seat == 0) {
        const float left = -(13 * kHandTile.x + kDrawnGap) / 2 + kHandTile.x / 2;
        return {left + slot * kHandTile.x + (slot == 13 ? kDrawnGap : 0), -800};
    }
    // The other hands are shown upright along their side; a side seat's hand runs along the screen's
    // height, so its tiles step by their height.
    const float step = seat == 2 ? kSmallTile.x : kSmallTile.y;
    const float along = -(13 * step + kDrawnGap) / 2 + step / 2 + slot * step + (slot == 13 ? kDrawnGap : 0);
    switch (seat) {
        case 1:
            return {490, along - 60};
        case 2:
            return {-along, 820};
        default:
            return {-490, -along - 60};
    }
}

platform::Vec2 TableLayout::PondTile(int seat, int n) {
    const int row = PondRow(n), column = PondColumn(n);
    // Side seats' tiles stand upright too, so their rows step by the tile's width and their columns by
    // its height.
    const bool side = seat == 1 || seat == 3;
    const float colStep = side ? kPondTile.y : kPondTile.x;
    const float rowStep = side ? kPondTile.x + 4 : kPondTile.y + 2;
    const float near = side ? 215 : 225;
    const platform::Vec2 local{-2.5f * colStep + column * colStep, -near - row * rowStep};
    return Turn(seat, local);
}

platform::Vec2 TableLayout::MeldTile(int seat, int n) {
    switch (seat) {
        case 0:
            return {510 - kSmallTile.x / 2 - n * kSmallTile.x, -680};
        case 1:
            return {420, -560 + n * kSmallTile.x};
        case 2:
            return {-510 + kSmallTile.x / 2 + n * kSmallTile.x, 720};
        default:
            return {-420, 560 - n * kSmallTile.x};
    }
}

}  // namespace morvane::mahjong
