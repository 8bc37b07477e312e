#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in equal cells, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    using LayoutGroup::LayoutGroup;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ArrangeChildren(const Rect2& rect) override;
    void AppendLayoutInputs(std::vector<float>& out) const override;

protected:
    LayoutSizes IntrinsicLayoutSizes(int axis) const override;

private:
    // Cells that fit along an axis of the given length (at least 1).
    int CellsThatFit(int axis, float length) const;
};

}  // namespace platform
