#pragma once

#include <cstddef>

#include "platform/runtime/SceneObject.h"

namespace platform {

class LayoutSource;

// What the layout pass and the hit test need to know of a node's class. Found once per class (by
// dynamic casts) and then looked up by the class's type information, because a pass over thousands
// of nodes spends most of its time in dynamic casts otherwise.
struct NodeTraits {
    bool canvas = false;
    bool graphic = false;
    bool layoutGroup = false;
    bool canvasGroup = false;
    bool clips = false;  // a mask or rect mask
    bool ignoredByLayout = false;
    // Where the LayoutSource part sits in the object, or -1 when the class has none.
    std::ptrdiff_t layoutSourceOffset = -1;
};

NodeTraits TraitsOf(const SceneObject& node);
// The node as a layout source, or null; the same as a dynamic cast.
LayoutSource* AsLayoutSource(SceneObject& node);
const LayoutSource* AsLayoutSource(const SceneObject& node);

}  // namespace platform
