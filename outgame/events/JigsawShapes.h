#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace morvane {

// The 16 shapes of the jigsaw pieces and which shape each position of a sheet takes. A shape is a piece
// whose four sides each carry a tab (out) or a blank (in): bit 0 the top, bit 1 the right, bit 2 the
// bottom, bit 3 the left, set for a tab. A shape is drawn in a cell of the unit square whose middle is the
// piece's own part of the picture (kMarginX, kMarginY in from the cell's sides) and whose edges leave
// room for the tabs; a tab is a disc on the side's middle, and the neighbour's blank is the same disc,
// so neighbouring pieces fit together without a gap or an overlap.
class JigsawShapes {
public:
    static constexpr int kTop = 1, kRight = 2, kBottom = 4, kLeft = 8;
    static constexpr int kColumns = 5, kRows = 6;
    // Of the sheet's window grid: (window - pitch) / 2 / window, across and up.
    static constexpr float kMarginX = (0.222f - 0.143f) / 2 / 0.222f;
    static constexpr float kMarginY = (0.222f - 0.167f) / 2 / 0.222f;

    // The shape at a sheet position (positions run down the columns, six to a column, the top row first).
    // Every side shared with a neighbour is a tab on one piece and a blank on the other; the sheet's
    // outer sides are tabs.
    static int PieceTypeAt(int position);
    // Whether the point (s, t) of the cell (both 0-1, t up) lies on the piece of the shape.
    static bool Inside(int pieceType, float s, float t);
    // The atlas of the 16 shapes: 4 x 4 cells, shape 0 at the top left, numbered row by row, opaque white
    // on the piece and clear elsewhere.
    static std::shared_ptr<platform::Texture> Atlas();
};

}  // namespace morvane
