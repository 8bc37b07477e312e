#pragma once
// Partial: only ShowAPIErrorDialog; the popup stack and the dialogs come with the popup framework.

#include <functional>

#include "core/ClientBase.h"
#include "core/Protocol.h"
#include "platform/runtime/SingleInstance.h"

namespace morvane {

// The popup manager of the current scene.
class MenuPopup : public platform::SingleInstance<MenuPopup> {
public:
    using OnCloseDelegate = std::function<void()>;

    // The maintenance dialog for result code 5, otherwise the network error dialog; onClose runs after
    // the network error dialog closes.
    virtual void ShowAPIErrorDialog(ClientBase::RESULTTYPE result, Protocol& protocol,
                                    OnCloseDelegate onClose);
};

}  // namespace morvane
