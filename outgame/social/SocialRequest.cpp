/*
 * Sends one command through the given function and wraps the screen's callbacks in a single reply
 * handler, which takes the overlay down first and then sorts the reply by its result.
 */
#include "outgame/social/SocialRequest.h"

#include "core/Client.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

bool SendRequest(const std::function<bool(Client& client, ClientBase::OnResultDelegate done)>& send,
                 std::function<void(const std::shared_ptr<Protocol>& reply)> onSuccess,
                 std::function<void(int)> onError, std::function<void()> onReplied) {
    Client* client = Client::Instance();
    if (!client) return false;
    auto done = [onSuccess = std::move(onSuccess), onError = std::move(onError),
                 onReplied = std::move(onReplied)](ClientBase::RESULTTYPE result,
                                                   const std::shared_ptr<Protocol>& reply) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        if (onReplied) onReplied();
        // A failure with no reply object, or with no MenuPopup about, ends here: the dialog is
        // built from *reply, and onError is reached only through that dialog.
        if (result == ClientBase::SUCCESS) {
            if (onSuccess) onSuccess(reply);
        } else if (MenuPopup* popups = MenuPopup::Instance(); popups && reply) {
            popups->ShowAPIErrorDialog(result, *reply, onError);
        }
    };
    if (!send(*client, std::move(done))) return false;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    return true;
}

}  // namespace morvane
