/*
 * Answers layout questions for any node, merging a source's own sizes with its overrides and
 * giving fallbacks for nodes that are no source.
 */
#include "platform/ui/LayoutElement.h"

#include <algorithm>

#include "platform/ui/NodeTraits.h"

namespace platform {

LayoutSizes LayoutSource::GetLayoutSizes(int axis) const {
    LayoutSizes s = IntrinsicLayoutSizes(axis);
    const float min = axis == 0 ? layout.minWidth : layout.minHeight;
    const float preferred = axis == 0 ? layout.preferredWidth : layout.preferredHeight;
    const float flexible = axis == 0 ? layout.flexibleWidth : layout.flexibleHeight;
    // Zero counts as set, so it replaces the node's own value.
    if (min >= 0) s.min = min;
    if (preferred >= 0) s.preferred = preferred;
    if (flexible >= 0) s.flexible = flexible;
    // Done after the overrides: min 120 with preferred 80 gives 120 for both.
    s.preferred = std::max(s.min, s.preferred);
    return s;
}

LayoutSizes LayoutSizesOf(const SceneObject& node, int axis) {
    if (const auto* source = AsLayoutSource(node)) return source->GetLayoutSizes(axis);
    return {0, 0, -1};
}

bool IgnoresLayout(const SceneObject& node) {
    // Checked first because it also covers nodes that are no layout source.
    if (TraitsOf(node).ignoredByLayout) return true;
    const auto* source = AsLayoutSource(node);
    return source && source->layout.ignoreLayout;
}

}  // namespace platform
