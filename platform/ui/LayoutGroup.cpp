/*
 * Measures and places children in one row or column. IntrinsicLayoutSizes reports what the content
 * needs, and ArrangeAxis divides the given rect by the same totals; both go through ChildSizes, so
 * measuring and placing agree about a child. The axes are solved separately: along the row the
 * children share the length, across it each child is fitted alone. SetChildAlongAxis does the
 * writing to a child's rect, and AppendLayoutInputs turns the settings into numbers that can be
 * compared between passes.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace platform {

std::vector<SceneObject*> LayoutGroup::LayoutChildren() const {
    std::vector<SceneObject*> out;
    out.reserve(ChildCount());
    for (size_t i = 0; i < ChildCount(); ++i) {
        SceneObject* c = Child(i);
        // A child being destroyed may still be in the child list, so it is left out here and takes
        // neither room nor spacing.
        if (c->ActiveSelf() && !c->IsDestroying() && !IgnoresLayout(*c)) out.push_back(c);
    }
    return out;
}

void LayoutGroup::AppendLayoutInputs(std::vector<float>& out) const {
    // The count of children that take part: ignoreLayout is a plain field too.
    out.insert(out.end(), {padding.left, padding.right, padding.top, padding.bottom,
                           static_cast<float>(childAlignment), static_cast<float>(LayoutChildren().size())});
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The enum runs row by row, three to a row, so the column is the remainder and the row the
    // quotient: LowerCenter is 7, giving 7 % 3 = 1 and 0.5 across, 7 / 3 = 2 and 1 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding, const Rect2& rect) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = axis == 0 ? rect.width : rect.height;
    // Room of 300 with no padding and 70 required leaves 230, so the start is 0, 115 or 230 by
    // alignment. Content larger than the rect makes the difference negative, and centre or end
    // alignment then starts before the padding.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(SceneObject& child, int axis, float pos, float size) {
    RectData& r = child.Rect();
    // Anchored at the group's top-left corner; positions run right and down from it.
    if (axis == 0) {
        r.anchorMin.x = r.anchorMax.x = 0;
        if (size >= 0) r.sizeDelta.x = size;
        r.anchoredPosition.x = pos + r.sizeDelta.x * r.pivot.x;
    } else {
        r.anchorMin.y = r.anchorMax.y = 1;
        if (size >= 0) r.sizeDelta.y = size;
        // Anchored positions run up while pos runs down, hence the signs. With pos 10, height 20
        // and pivot 0.5 the pivot lies at -10 - 10 = -20.
        r.anchoredPosition.y = -pos - r.sizeDelta.y * (1 - r.pivot.y);
    }
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const SceneObject& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (!control) {
        s.min = s.preferred = axis == 0 ? child.Rect().sizeDelta.x : child.Rect().sizeDelta.y;
        s.flexible = 0;
    } else {
        s = LayoutSizesOf(child, axis);
        // A negative flexible size counts as 0, or it would lower the group's sum.
        s.flexible = std::max(s.flexible, 0.0f);
    }
    // Expansion raises the share to at least 1 and keeps a larger one, so a child with 3 still
    // gets three times the share of a forced one.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::IntrinsicLayoutSizes(int axis) const {
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True when the axis is not the one the children are lined up on: height for a row, width for
    // a column.
    const bool across = vertical_ != (axis == 1);
    LayoutSizes total{pad, pad, 0};
    const auto children = LayoutChildren();
    for (const SceneObject* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop adds a spacing after each child, one too many; without children there is none
        // to take back and the size is the padding alone.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::AppendLayoutInputs(std::vector<float>& out) const {
    LayoutGroup::AppendLayoutInputs(out);
    out.insert(out.end(),
               {spacing, static_cast<float>(childControlWidth), static_cast<float>(childControlHeight),
                static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight),
                static_cast<float>(reverseArrangement)});
    // Raw child sizes are enough, because the control and expand flags that ChildSizes applies are
    // already in the list.
    for (const SceneObject* child : LayoutChildren()) {
        for (int axis = 0; axis < 2; ++axis) {
            const LayoutSizes s = LayoutSizesOf(*child, axis);
            out.insert(out.end(), {s.min, s.preferred, s.flexible});
        }
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(const Rect2& rect) {
    auto children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    ArrangeAxis(children, 0, rect);
    ArrangeAxis(children, 1, rect);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAxis(const std::vector<SceneObject*>& children, int axis,
                                                  const Rect2& rect) const {
    const float size = axis == 0 ? rect.width : rect.height;
    const float pad = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    if (across) {
        const float inner = size - pad;
        for (SceneObject* child : children) {
            const LayoutSizes s = ChildSizes(*child, axis);
            // A flexible child may grow to the whole room, another stops at its preferred size,
            // and neither goes below its minimum.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required, rect);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->Rect().sizeDelta.x : child->Rect().sizeDelta.y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    const LayoutSizes total = IntrinsicLayoutSizes(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0) {
            // StartOffset adds the padding itself, so it is taken off the total first.
            pos = StartOffset(axis, total.preferred - pad, rect);
        } else {
            perFlexible = surplus / total.flexible;
        }
    }
    float lerp = 0;
    // Equal totals would divide by zero; lerp then stays 0 and children start from their minimum.
    if (total.min != total.preferred)
        lerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (SceneObject* child : children) {
        const LayoutSizes s = ChildSizes(*child, axis);
        // Width 95 with totals 65 and 145 gives lerp 30 / 80 = 0.375, so a child of 20 to 50
        // becomes 31.25. The flexible part is 0 unless there is surplus.
        const float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axis == 0 ? child->Rect().sizeDelta.x : child->Rect().sizeDelta.y;
            // The child keeps its size and is aligned inside its slot; pos below still advances by
            // the slot.
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing;
    }
}

}  // namespace platform
