#include "mahjong/match/views/TableLayout.h"

namespace morvane::mahjong {

platform::Vec2 TableLayout::ToTable(int seat, platform::Vec2 p) {
    // A quarter turn counter-clockwise per seat, so the seat on the right has its owner's side at +x.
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

}  // namespace morvane::mahjong
