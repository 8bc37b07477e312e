#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/MstEventNoticeList.h"
#include "outgame/events/NoticeBoard.h"

namespace morvane {

// An event notice in full.
class EventNoticeItemSub : public NoticeArticle {
public:
    using NoticeArticle::NoticeArticle;

    platform::Text* text_dispDt = nullptr;
    MstEventNotice notice;

    void SetData(const MstEventNotice& record);
};

// An entry of the event-notice list: only its picture and its date, no title and no new mark.
class EventNoticeItem : public NoticeEntry {
public:
    using NoticeEntry::NoticeEntry;

    platform::Text* text_dispDt = nullptr;
    MstEventNotice notice;

    void SetData(const MstEventNotice& record);
    const std::string& ImageUrl() const override { return notice.imageUrl; }

protected:
    void OnCreate() override;
    void OpenDetail(std::shared_ptr<platform::Texture> texture) override;
};

// The detail popup of an event-notice entry.
class EventNoticeSub : public NoticeDetail {
public:
    using NoticeDetail::NoticeDetail;
    static platform::Template Layout();

    void Show(const MstEventNotice& record, std::shared_ptr<platform::Texture> texture);
};

// The event-notice popup: the notices of every current event, or one notice handed in (an event screen's
// information button, a banner).
class EventNotice : public NoticeBoard {
public:
    static constexpr int voiceId = 154;

    using NoticeBoard::NoticeBoard;
    static platform::Template Layout();
    static platform::Template ItemLayout();
    static platform::Template ArticleLayout();

    std::vector<EventNoticeItem*> eventNoticeItemList;
    EventNoticeItemSub* eventNoticeItemSub = nullptr;

protected:
    int VoiceId() const override { return voiceId; }
    bool RequestList(ClientBase::OnResultDelegate done) override;
    std::vector<NoticeEntry*> MakeEntries(const Protocol& reply) override;
    NoticeArticle* MakeArticle(const std::string& title, const std::string& body, const std::string& imgUrl,
                               const std::string& dispDt) override;
    const std::string& ArticleImageUrl() const override;
};

}  // namespace morvane
