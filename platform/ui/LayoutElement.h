#pragma once

#include "platform/runtime/SceneObject.h"

namespace platform {

// Sizes that a layout group reads from a child along one axis. Negative flexible means "not flexible".
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = -1;
};

// How a node sizes itself along an axis from its own layout sizes.
enum class SizeFit { Unconstrained, MinSize, PreferredSize };

// Layout values set by the screen; a negative value is unset and leaves the node's own value.
struct LayoutOverrides {
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    // A layout group skips a child that ignores layout.
    bool ignoreLayout = false;
};

// A node that layout groups can size: widgets with an intrinsic size (images, texts, groups) and
// plain layout elements. Axis 0 is horizontal, 1 vertical.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;

    LayoutOverrides layout;
    SizeFit horizontalFit = SizeFit::Unconstrained;
    SizeFit verticalFit = SizeFit::Unconstrained;

    // The sizes along the axis with the overrides applied; preferred is never below min.
    LayoutSizes GetLayoutSizes(int axis) const;

protected:
    // The node's own sizes before overrides (an image's sprite size, a text's extent).
    virtual LayoutSizes IntrinsicLayoutSizes(int /*axis*/) const { return {}; }
};

// A node with explicit layout values and no content of its own.
class LayoutElement : public SceneObject, public LayoutSource {
public:
    using SceneObject::SceneObject;
};

// Marks nodes that layout groups pass over: animators, tweens, effects that live among the widgets.
class LayoutIgnored {
public:
    virtual ~LayoutIgnored() = default;
};

// The layout sizes of any node: those of a layout source, zeros (and not flexible) for other nodes.
LayoutSizes LayoutSizesOf(const SceneObject& node, int axis);
bool IgnoresLayout(const SceneObject& node);

}  // namespace platform
