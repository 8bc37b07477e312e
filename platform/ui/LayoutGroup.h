#pragma once

#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiMath.h"

namespace platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Sizes and places its active children inside its rect; the layout pass calls ArrangeChildren before
// it goes down to the children. A child placed by a group gets its anchors and pivot-relative position
// at the group's top-left corner.
class LayoutGroup : public SceneObject, public LayoutSource {
public:
    using SceneObject::SceneObject;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void ArrangeChildren(const Rect2& rect) = 0;
    // What ArrangeChildren reads besides the rects, as numbers: the layout pass lays a canvas out
    // again when they change, since the settings are plain fields.
    virtual void AppendLayoutInputs(std::vector<float>& out) const;

protected:
    // The children the group lays out: active ones that do not ignore layout.
    std::vector<SceneObject*> LayoutChildren() const;
    // 0 = start (left or top), 0.5 = centre, 1 = end along the axis.
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredWithoutPadding, const Rect2& rect) const;
    // size < 0 keeps the child's size along the axis.
    static void SetChildAlongAxis(SceneObject& child, int axis, float pos, float size = -1);
};

// Children in one row (horizontal) or one column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup(std::string name, bool vertical)
        : LayoutGroup(std::move(name)), vertical_(vertical) {}

    float spacing = 0;
    // The group sets the children's sizes from their layout sizes; otherwise it only places them.
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Every child takes a share of the free space as if it were flexible.
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void ArrangeChildren(const Rect2& rect) override;
    void AppendLayoutInputs(std::vector<float>& out) const override;

protected:
    LayoutSizes IntrinsicLayoutSizes(int axis) const override;

private:
    LayoutSizes ChildSizes(const SceneObject& child, int axis) const;
    void ArrangeAxis(const std::vector<SceneObject*>& children, int axis, const Rect2& rect) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    explicit HorizontalLayoutGroup(std::string name = {})
        : HorizontalOrVerticalLayoutGroup(std::move(name), false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    explicit VerticalLayoutGroup(std::string name = {})
        : HorizontalOrVerticalLayoutGroup(std::move(name), true) {}
};

}  // namespace platform
