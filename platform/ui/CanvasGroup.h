#pragma once

#include "platform/runtime/SceneObject.h"

namespace platform {

// Settings for a whole subtree: its alpha multiplies every graphic's, a non-interactable group makes
// every selectable below it non-interactable, and without blocksRaycasts the pointer passes through.
class CanvasGroup : public SceneObject {
public:
    using SceneObject::SceneObject;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // The groups above this one no longer apply below it.
    bool ignoreParentGroups = false;
};

// Whether the groups above the node (the node included) let it be interactable.
bool GroupsAllowInteraction(const SceneObject& node);

}  // namespace platform
