/*
 * Sends one request and routes its reply, keeping overlay, error dialog and handlers in a fixed
 * order. The reply callback is built first, because send takes it along.
 */
#include "outgame/cards/CardsRequest.h"

#include "platform/runtime/SceneObject.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

bool CardsRequest::Request(platform::Ref<platform::SceneObject> receiver, const Send& send,
                           OnSuccess onSuccess, OnFailure onFailure) {
    auto done = [receiver, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](
                    ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        if (result != ClientBase::SUCCESS) {
            if (MenuPopup* popup = MenuPopup::Instance(); popup && protocol)
                popup->ShowAPIErrorDialog(result, *protocol, nullptr);
            // The dialog belongs to the menu, so it opens even when the receiver is gone; only the
            // handler needs the receiver.
            if (receiver && onFailure) onFailure();
            return;
        }
        if (receiver && onSuccess) onSuccess(protocol);
    };
    // A refused send must return before the overlay is shown, as no reply would come to hide it.
    if (!send(done)) return false;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    return true;
}

}  // namespace morvane
