#pragma once
// The rows of the out-game lists of this folder: each row keeps its own height and is placed under the
// one before it, and the list's content grows to hold them, so that it scrolls.

#include "platform/runtime/SceneObject.h"

namespace morvane {

// Stacks the active children of the content from its top, gap apart (also above the first row and
// below the last), each at its own height and the content's full width less the side margins.
inline void StackRows(platform::SceneObject& content, float gap, float side = 0) {
    float y = gap;
    for (size_t i = 0; i < content.ChildCount(); ++i) {
        platform::SceneObject* row = content.Child(i);
        if (!row->ActiveSelf() || row->IsDestroying()) continue;
        const float height = row->Rect().sizeDelta.y;
        row->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {-2 * side, height}};
        row->MarkRectChanged();
        y += height + gap;
    }
    content.Rect().sizeDelta.y = y;
    content.MarkRectChanged();
}

}  // namespace morvane
