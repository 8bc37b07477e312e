/*
 * Walks from the node to its root; each group's own refusal counts before its ignoreParentGroups
 * can end the walk.
 */
#include "platform/ui/CanvasGroup.h"

namespace platform {

bool GroupsAllowInteraction(const SceneObject& node) {
    for (const SceneObject* n = &node; n; n = n->Parent()) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(n)) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace platform
