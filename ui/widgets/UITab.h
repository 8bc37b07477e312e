#pragma once

#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"

namespace morvane {

class UITabGroup;

// One tab of a UITabGroup: a button that selects itself in the group found among its parents.
class UITab : public platform::Button {
public:
    using Button::Button;

    int index = 0;
    bool isDisabled = false;
    platform::Ref<UITabGroup> tabGroup;

protected:
    void OnFirstFrame() override;
};

}  // namespace morvane
