/*
 * Sizes and places children in a grid of equal cells. Size queries and arrangement both derive
 * column and row counts from the constraint, or from how many cells fit when neither count is
 * fixed. A flexible grid's height depends on its current width, so the width has to be settled
 * before the vertical sizes are read.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/RectGeometry.h"

namespace platform {

namespace {
int CeilDiv(int a, int b) {
    // The sum is widened because b can be INT_MAX from CellsThatFit: 5 children over INT_MAX cells
    // gives 1 line instead of an overflow.
    return b <= 0 ? 0 : static_cast<int>((static_cast<long long>(a) + b - 1) / b);
}
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis, float length) const {
    const float step = axis == 0 ? cellSize.x + spacing.x : cellSize.y + spacing.y;
    // Cells that take up no length fit without limit, and the division below is avoided.
    if (step <= 0) return INT_MAX;
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const float gap = axis == 0 ? spacing.x : spacing.y;
    // N cells have N - 1 gaps, so one gap is added back: length 320, cells of 100 and gaps of 10
    // give 330 / 110 = 3. The small extra keeps float rounding from losing the last cell.
    return std::max(1, static_cast<int>(std::floor((length - pad + gap + 0.001f) / step)));
}

void GridLayoutGroup::AppendLayoutInputs(std::vector<float>& out) const {
    LayoutGroup::AppendLayoutInputs(out);
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                           static_cast<float>(startAxis), static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
}

LayoutSizes GridLayoutGroup::IntrinsicLayoutSizes(int axis) const {
    const int n = static_cast<int>(LayoutChildren().size());
    const int count = std::max(1, constraintCount);
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = count;
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, count);
        } else {
            minCells = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        }
        const float pad = padding.Horizontal();
        return {pad + (cellSize.x + spacing.x) * minCells - spacing.x,
                pad + (cellSize.x + spacing.x) * preferredCells - spacing.x, -1};
    }
    if (constraint == Constraint::FixedColumnCount) {
        minCells = CeilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        minCells = count;
    } else {
        minCells = CeilDiv(n, CellsThatFit(0, RectOf(*this).width));
    }
    const float size = padding.Vertical() + (cellSize.y + spacing.y) * minCells - spacing.y;
    return {size, size, -1};
}

void GridLayoutGroup::ArrangeChildren(const Rect2& rect) {
    const auto children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    // With n at 0 the clamps below would have an upper bound under their lower one, which is
    // undefined.
    if (n == 0) return;
    const int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = CellsThatFit(0, rect.width);
        cellsY = CellsThatFit(1, rect.height);
    }
    // Relies on the order of Corner: odd values are right, values from 2 up are lower. LowerLeft
    // is 2, so x stays and y is flipped.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perLine, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perLine = cellsX;
        // Counts the cells really used, so alignment works on the visible block: 3 children in 5
        // columns align as 3.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perLine));
    } else {
        perLine = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perLine));
    }
    const float requiredX = actualX * cellSize.x + (actualX - 1) * spacing.x;
    const float requiredY = actualY * cellSize.y + (actualY - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX, rect);
    const float startY = StartOffset(1, requiredY, rect);
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Mirrors within the used cells: with 3 columns, child 3 starts row 1 at x = 0 and moves
        // to x = 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace platform
