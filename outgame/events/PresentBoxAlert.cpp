/*
 * Turns the nearly-full notice into the open present box: the button requests the lists, and
 * OnReply hands them to MenuPopup and closes the notice.
 */
#include "outgame/events/PresentBoxAlert.h"

#include "core/Client.h"
#include "core/protocol/getPresentBoxInfo.h"
#include "outgame/events/NodeHelpers.h"
#include "outgame/events/PresentBox.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

void PresentBoxAlert::OnCreate() {
    SetLabel(txtMessage, PresentBox::NearlyFullText(PresentBox::Capacity()));
}

void PresentBoxAlert::OnShowPresentBox() {
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    const platform::Ref<PresentBoxAlert> self = RefAs<PresentBoxAlert>();
    // The notice can be closed while the request runs, so the reply is dropped if it no longer
    // exists.
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (PresentBoxAlert* alert = self.Get()) alert->OnReply(result, protocol);
    };
    // A request that did not start shows no indicator and leaves the button usable for another
    // try.
    if (!client || !client->GetPresentBoxInfo(0, done)) return;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
}

void PresentBoxAlert::OnReply(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    if (result != ClientBase::SUCCESS) {
        if (protocol) popups->ShowAPIErrorDialog(result, *protocol, nullptr);
        return;
    }
    const auto& reply = static_cast<const protocol::getPresentBoxInfo&>(*protocol);
    // False skips the box's own nearly-full warning, which the player has just seen here.
    popups->ShowPresentBox(reply.userPresentBoxList, reply.userFriendPresentBoxList, false);
    Close();
}

void PresentBoxAlert::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
