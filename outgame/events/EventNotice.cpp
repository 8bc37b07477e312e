/*
 * Fills in the event-notice side of the notice board: the request, the list entries and the full
 * article. RequestList drops the old entries and MakeEntries builds one per record of the reply.
 * An entry keeps a copy of its record, which OpenDetail hands to the detail popup with the
 * picture.
 */
#include "outgame/events/EventNotice.h"

#include "core/Client.h"
#include "core/protocol/getMstEventNotice.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// The event id that asks for the notices of every current event.
constexpr int kAllEvents = 0;

}  // namespace

void EventNoticeItemSub::SetData(const MstEventNotice& record) {
    notice = record;
    Fill(notice.title, notice.body, text_dispDt, notice.dispDt);
}

// An entry stays hidden until SetData has given it a record.
void EventNoticeItem::OnCreate() {
    SetActive(false);
}

void EventNoticeItem::SetData(const MstEventNotice& record) {
    notice = record;
    if (banner) banner->SetActive(false);
    if (text_dispDt) text_dispDt->SetText(notice.dispDt);
    SetActive(true);
}

void EventNoticeItem::OpenDetail(std::shared_ptr<platform::Texture> texture) {
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    if (auto* detail = popups->AddChild<EventNoticeSub>(detailTemplate, false)) detail->Show(notice, texture);
}

void EventNoticeSub::Show(const MstEventNotice& record, std::shared_ptr<platform::Texture> texture) {
    auto* article = platform::Instantiate<EventNoticeItemSub>(articleTemplate, goParent);
    if (!article) return;
    article->SetData(record);
    article->SetImage(std::move(texture));
}

// Only the pointers are dropped here, not the entries themselves, so the list holds nothing from
// an earlier reply.
bool EventNotice::RequestList(ClientBase::OnResultDelegate done) {
    eventNoticeItemList.clear();
    return Client::Instance()->GetMstEventNotice(kAllEvents, std::move(done));
}

// The reply must be a getMstEventNotice, as the cast is static. A record whose entry cannot be
// instantiated is passed over, so the result can be shorter than the reply.
std::vector<NoticeEntry*> EventNotice::MakeEntries(const Protocol& reply) {
    const auto& list = static_cast<const protocol::getMstEventNotice&>(reply).mstEventNoticeList;
    std::vector<NoticeEntry*> entries;
    if (!list) return entries;
    for (const MstEventNotice& record : *list) {
        auto* item = platform::Instantiate<EventNoticeItem>(itemTemplate, goParent);
        if (!item) continue;
        item->SetData(record);
        eventNoticeItemList.push_back(item);
        entries.push_back(item);
    }
    return entries;
}

NoticeArticle* EventNotice::MakeArticle(const std::string& title, const std::string& body,
                                        const std::string& imgUrl, const std::string& dispDt) {
    eventNoticeItemSub = platform::Instantiate<EventNoticeItemSub>(articleTemplate, goParent);
    // The loose strings are packed into a record so that SetData serves this way in as well.
    if (eventNoticeItemSub) eventNoticeItemSub->SetData(MstEventNotice(0, title, body, imgUrl, dispDt));
    return eventNoticeItemSub;
}

const std::string& EventNotice::ArticleImageUrl() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return eventNoticeItemSub ? eventNoticeItemSub->notice.imageUrl : none;
}

}  // namespace morvane
