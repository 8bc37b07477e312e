#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/MstNoticeList.h"
#include "outgame/events/NoticeBoard.h"

namespace morvane {

// A news article in full.
class NoticeItemSub : public NoticeArticle {
public:
    using NoticeArticle::NoticeArticle;

    platform::Text* text_postingDate = nullptr;
    MstNotice notice;

    void SetData(const MstNotice& record);
};

// An entry of the news list: the title and posting date on a plain header, or on the picture's header
// when the article has a picture, and the new mark.
class NoticeItem : public NoticeEntry {
public:
    using NoticeEntry::NoticeEntry;

    // Scene data.
    platform::Text* text_title = nullptr;
    platform::Text* text_postingDate = nullptr;
    platform::SceneObject* goNew = nullptr;
    platform::SceneObject* goHeader = nullptr;
    platform::SceneObject* goBannerHeader = nullptr;
    MstNotice notice;

    void SetData(const MstNotice& record, bool isNew);
    const std::string& ImageUrl() const override { return notice.imageUrl; }

protected:
    void OnCreate() override;
    void OpenDetail(std::shared_ptr<platform::Texture> texture) override;
};

// The detail popup of a news entry.
class NoticeSub : public NoticeDetail {
public:
    using NoticeDetail::NoticeDetail;
    static platform::Template Layout();

    void Show(const MstNotice& record, std::shared_ptr<platform::Texture> texture);
};

// The news popup. In the list, every article ahead of the one the player saw last (userData.lastNoticeId)
// carries the new mark; when none is that one, all do.
class Notice : public NoticeBoard {
public:
    static constexpr int voiceId = 153;

    using NoticeBoard::NoticeBoard;
    static platform::Template Layout();
    static platform::Template ItemLayout();
    static platform::Template ArticleLayout();

    // The entries, in list order, and the detail-mode article.
    std::vector<NoticeItem*> noticeItemList;
    NoticeItemSub* noticeItemSub = nullptr;

protected:
    int VoiceId() const override { return voiceId; }
    bool RequestList(ClientBase::OnResultDelegate done) override;
    std::vector<NoticeEntry*> MakeEntries(const Protocol& reply) override;
    NoticeArticle* MakeArticle(const std::string& title, const std::string& body, const std::string& imgUrl,
                               const std::string& dispDt) override;
    const std::string& ArticleImageUrl() const override;
};

}  // namespace morvane
