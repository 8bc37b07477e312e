#pragma once

#include <vector>

#include "platform/runtime/SceneObject.h"
#include "platform/ui/UiEvent.h"

namespace morvane {

class UITab;

// A row of tab buttons (its UITab descendants, in tree order) of which exactly one is selected: the
// selected tab and disabled tabs cannot be clicked.
class UITabGroup : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    platform::UiEvent<int> onSelect;
    int selected = 0;
    std::vector<UITab*> tabs;

    // Selects a tab without any event.
    void Set(int index);
    // Selects a tab and raises onSelect, unless that tab is disabled.
    void OnSelect(int index);

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
