#include "outgame/events/JigsawShapes.h"

namespace morvane {
namespace {

// A tab: a disc centred kOut beyond the side's middle, so its neck is narrower than the disc. Sides up
// and down have the smaller margin, and so the smaller disc.
constexpr float kOutX = 0.06f, kRadiusX = 0.10f;
constexpr float kOutY = 0.04f, kRadiusY = 0.075f;
constexpr int kCellPixels = 128;

bool InDisc(float s, float t, float cs, float ct, float r) {
    return (s - cs) * (s - cs) + (t - ct) * (t - ct) <= r * r;
}

// The tab disc (or, at -1, the blank disc) of a side: its centre and radius.
struct Disc {
    float s, t, r;
};

Disc SideDisc(int side, bool tab) {
    const float sign = tab ? 1.0f : -1.0f;
    const float left = JigsawShapes::kMarginX, right = 1 - JigsawShapes::kMarginX;
    const float bottom = JigsawShapes::kMarginY, top = 1 - JigsawShapes::kMarginY;
    switch (side) {
        case JigsawShapes::kTop:
            return {0.5f, top + sign * kOutY, kRadiusY};
        case JigsawShapes::kRight:
            return {right + sign * kOutX, 0.5f, kRadiusX};
        case JigsawShapes::kBottom:
            return {0.5f, bottom - sign * kOutY, kRadiusY};
        default:
            return {left - sign * kOutX, 0.5f, kRadiusX};
    }
}

}  // namespace

int JigsawShapes::PieceTypeAt(int position) {
    const int column = position / kRows, row = position % kRows;
    // Whether the side between a piece and its neighbour to the right (below) is a tab on the piece: a
    // fixed pattern, so the sheet does not look like a chequerboard.
    auto rightTab = [](int c, int r) { return (c + 2 * r) % 3 != 1; };
    auto bottomTab = [](int c, int r) { return (2 * c + r) % 3 == 0; };
    int type = 0;
    if (row == 0 || !bottomTab(column, row - 1)) type |= kTop;
    if (column == kColumns - 1 || rightTab(column, row)) type |= kRight;
    if (row == kRows - 1 || bottomTab(column, row)) type |= kBottom;
    if (column == 0 || !rightTab(column - 1, row)) type |= kLeft;
    return type;
}

bool JigsawShapes::Inside(int pieceType, float s, float t) {
    bool inside = s >= kMarginX && s <= 1 - kMarginX && t >= kMarginY && t <= 1 - kMarginY;
    for (int side : {kTop, kRight, kBottom, kLeft}) {
        const bool tab = (pieceType & side) != 0;
        const Disc d = SideDisc(side, tab);
        if (!InDisc(s, t, d.s, d.t, d.r)) continue;
        inside = tab;
        // A tab adds its disc, a blank takes it away; the discs of different sides never meet.
        break;
    }
    return inside;
}

std::shared_ptr<platform::Texture> JigsawShapes::Atlas() {
    static const std::shared_ptr<platform::Texture> atlas = [] {
        constexpr int kSize = 4 * kCellPixels;
        auto texture = std::make_shared<platform::Texture>("jigsaw_shapes", kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Texture rows run down from the top; shape rows too, shape 0 at the top left.
                const int type = (y / kCellPixels) * 4 + x / kCellPixels;
                const float s = (static_cast<float>(x % kCellPixels) + 0.5f) / kCellPixels;
                const float t = 1 - (static_cast<float>(y % kCellPixels) + 0.5f) / kCellPixels;
                texture->Set(x, y, platform::Texture::Pack({1, 1, 1, Inside(type, s, t) ? 1.0f : 0.0f}));
            }
        }
        return texture;
    }();
    return atlas;
}

}  // namespace morvane
