#pragma once
// Null-tolerant setters for the optional parts of this folder's templates: a template may leave out a
// part, and the screens fill whatever is there.

#include <string>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/Text.h"

namespace morvane {

inline void ShowNode(platform::SceneObject* node, bool active) {
    if (node) node->SetActive(active);
}

inline void SetLabel(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace morvane
