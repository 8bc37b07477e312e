#pragma once

#include <memory>

#include "core/ClientBase.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class Protocol;

// The notice that the present box is nearly full, with a way into the box.
class PresentBoxAlert : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data.
    platform::Text* txtMessage = nullptr;

    // Fetches the box and opens it; the notice closes once the box is there and stays on a failure.
    void OnShowPresentBox();
    void OnClose();

protected:
    void OnCreate() override;

private:
    void OnReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
};

}  // namespace morvane
