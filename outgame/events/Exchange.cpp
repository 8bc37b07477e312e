/*
 * Loads the exchange events and shows them as a column of banners. Show notes the wanted type and
 * starts ShowExchange, which clears the old rows and sends the request; the reply goes through
 * OnExchangeInfo to ShowList. A tapped banner and a waiting type both end in OnSelectExchange,
 * which looks the event up again by id in the list kept from the last reply.
 */
#include "outgame/events/Exchange.h"

#include "core/Client.h"
#include "core/protocol/getExchangeInfo.h"
#include "data/MstExchangeList.h"
#include "outgame/events/ExchangeItem.h"
#include "outgame/events/ExchangeSelect.h"
#include "outgame/events/ListRows.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Theme.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;
constexpr const char* kMusic = "BGM_01";

}  // namespace

// The type is stored before the request goes out, since only the reply makes use of it. Hiding the
// screen leaves both the type and the rows alone.
void Exchange::Show(bool active, int type) {
    if (active) {
        exchangeType = type;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(kMusic);
        ShowExchange();
    }
    SetActive(active);
}

void Exchange::ShowExchange() {
    // The downloads belong to the banners about to be destroyed, so they are stopped first.
    StopDownload();
    exchangeItems.clear();
    if (goParent) {
        // Going from the last child to the first keeps the remaining indexes valid even if a child
        // leaves the parent at once.
        for (size_t i = goParent->ChildCount(); i > 0; --i) platform::Destroy(goParent->Child(i - 1));
    }
    Client* client = Client::Instance();
    if (!client) return;
    const bool queued = client->GetExchangeInfo(platform::Guard(
        RefAs<Exchange>(),
        [](Exchange& self, ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
            self.OnExchangeInfo(result, protocol);
        }));
    if (queued) {
        if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
    }
}

void Exchange::OnExchangeInfo(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    if (result != ClientBase::SUCCESS) {
        if (MenuPopup* popup = MenuPopup::Instance(); popup && protocol)
            popup->ShowAPIErrorDialog(result, *protocol, nullptr);
        return;
    }
    ShowList(static_cast<const protocol::getExchangeInfo&>(*protocol).mstExchangeList);
}

void Exchange::ShowList(std::shared_ptr<MstExchangeList> list) {
    // A missing list becomes an empty one, so the code below needs no null check and goNoItem is
    // shown.
    mstExchangeList = list ? std::move(list) : std::make_shared<MstExchangeList>();
    std::vector<platform::Ref<BannerItem>> banners;
    for (const MstExchange& event : *mstExchangeList) {
        auto* item = platform::Instantiate<ExchangeItem>(exchangeItem, goParent);
        if (!item) continue;
        item->SetData(
            {event.eventId, event.exchangeType, event.dispDt, event.imageUrl},
            platform::Guard(RefAs<Exchange>(), [](Exchange& self, int id) { self.OnSelectExchange(id); }));
        exchangeItems.push_back(item->RefAs<ExchangeItem>());
        banners.push_back(item->RefAs<BannerItem>());
    }
    if (goNoItem) goNoItem->SetActive(mstExchangeList->empty());
    if (goParent) StackRows(*goParent, Theme::kGap, Theme::kGap);
    StartDownload(std::move(banners));
    // Only the first event of the type counts: if its id is not positive, nothing opens and later
    // ones are not tried.
    if (exchangeType > 0) {
        for (const MstExchange& event : *mstExchangeList) {
            if (event.exchangeType != exchangeType) continue;
            if (event.eventId > 0) OnSelectExchange(event.eventId);
            break;
        }
    }
    // The type is used up by one list, so a later reload does not open the popup again.
    exchangeType = 0;
}

void Exchange::OnSelectExchange(int eventId) {
    const MstExchange* event = mstExchangeList ? mstExchangeList->FindById(eventId) : nullptr;
    MenuPopup* popup = MenuPopup::Instance();
    if (!event || !popup) return;
    if (auto* select = popup->AddChild<ExchangeSelect>(exchangeSelect, false)) select->SetData(*event);
}

}  // namespace morvane
