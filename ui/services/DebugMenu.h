#pragma once

#include "ui/services/EditorOnly.h"

namespace morvane {

// Marks the developer menu's object; like every editor-only object it removes itself at creation.
class DebugMenu : public EditorOnly {
public:
    using EditorOnly::EditorOnly;
};

}  // namespace morvane
