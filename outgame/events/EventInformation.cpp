/*
 * Fetches a notice by id and shows it in a popup. The reply handler captures nothing and looks up
 * the indicator and the popups anew, so the caller may be gone by then. It hides the indicator
 * before any check, so no early return leaves it up.
 */
#include "outgame/events/EventInformation.h"

#include "core/Client.h"
#include "core/protocol/getMstEventNotice.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

bool EventInformation::Request(int noticeId) {
    Client* client = Client::Instance();
    auto done = [](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
        MenuPopup* popups = MenuPopup::Instance();
        // Both the error dialog and the cast below need the protocol object, whatever the result
        // was.
        if (!popups || !protocol) return;
        if (result != ClientBase::SUCCESS) {
            popups->ShowAPIErrorDialog(result, *protocol, nullptr);
            return;
        }
        const auto& list = static_cast<const protocol::getMstEventNotice&>(*protocol).mstEventNoticeList;
        if (!list || list->empty()) return;
        const MstEventNotice& notice = list->front();
        popups->ShowEventDetail(notice.title, notice.body, notice.imageUrl, notice.dispDt);
    };
    if (!client || !client->GetMstEventNotice(noticeId, done)) return false;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    return true;
}

}  // namespace morvane
