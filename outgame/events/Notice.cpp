/*
 * Builds the news popup's contents from notice records, while the board base decides when. A list
 * request ends in MakeEntries, which makes the entries from the reply; a tap on an entry goes
 * through OpenDetail to a detail popup that gets the record and whatever picture is showing.
 * MakeArticle is the other way in, for a single article from the caller's texts, and must run
 * before ArticleImageUrl has an address to give.
 */
#include "outgame/events/Notice.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/protocol/getMstNotice.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void NoticeItemSub::SetData(const MstNotice& record) {
    notice = record;
    Fill(notice.title, notice.body, text_postingDate, notice.postingBeginDt);
}

void NoticeItem::OnCreate() {
    SetActive(false);
}

void NoticeItem::SetData(const MstNotice& record, bool isNew) {
    notice = record;
    if (text_title) text_title->SetText(notice.title);
    if (text_postingDate) text_postingDate->SetText(notice.postingBeginDt);
    if (goHeader) goHeader->SetActive(notice.imageUrl.empty());
    if (goBannerHeader) goBannerHeader->SetActive(!notice.imageUrl.empty());
    if (goNew) goNew->SetActive(isNew);
    SetActive(true);
}

void NoticeItem::OpenDetail(std::shared_ptr<platform::Texture> texture) {
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    if (auto* detail = popups->AddChild<NoticeSub>(detailTemplate, false)) detail->Show(notice, texture);
}

void NoticeSub::Show(const MstNotice& record, std::shared_ptr<platform::Texture> texture) {
    auto* article = platform::Instantiate<NoticeItemSub>(articleTemplate, goParent);
    if (!article) return;
    // Data before picture, since SetData also hides the banner.
    article->SetData(record);
    article->SetImage(std::move(texture));
}

bool Notice::RequestList(ClientBase::OnResultDelegate done) {
    // MakeEntries appends, so the pointers of an earlier list go first.
    noticeItemList.clear();
    return Client::Instance()->GetMstNotice(std::move(done));
}

std::vector<NoticeEntry*> Notice::MakeEntries(const Protocol& reply) {
    const auto& list = static_cast<const protocol::getMstNotice&>(reply).mstNoticeList;
    std::vector<NoticeEntry*> entries;
    if (!list) return entries;
    const userData* data = GameData::Instance()._userData.get();
    const int lastNoticeId = data ? data->lastNoticeId : 0;
    // New until the article seen last; it and every later one are not.
    bool isNew = true;
    for (const MstNotice& record : *list) {
        // The && makes the flag one-way: with ids 5, 4, 3, 4 and last seen 4 it runs true, false,
        // false, false. It is updated before the entry is made, so a record left without an entry
        // still counts.
        isNew = isNew && record.noticeId != lastNoticeId;
        auto* item = platform::Instantiate<NoticeItem>(itemTemplate, goParent);
        if (!item) continue;
        item->SetData(record, isNew);
        noticeItemList.push_back(item);
        entries.push_back(item);
    }
    return entries;
}

NoticeArticle* Notice::MakeArticle(const std::string& title, const std::string& body,
                                   const std::string& imgUrl, const std::string& dispDt) {
    noticeItemSub = platform::Instantiate<NoticeItemSub>(articleTemplate, goParent);
    if (noticeItemSub) noticeItemSub->SetData(MstNotice(0, title, body, imgUrl, dispDt));
    return noticeItemSub;
}

const std::string& Notice::ArticleImageUrl() const {
    // Static, because a reference is returned and a local string would be gone.
    static const std::string none;
    return noticeItemSub ? noticeItemSub->notice.imageUrl : none;
}

}  // namespace morvane
