#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ClientBase.h"
#include "platform/render/Color.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class Protocol;

// The article of a news item or an event notice: title, body and date over a column that grows with its
// body, and the article's picture once it has arrived. Web addresses in the body are drawn as links that
// open in the browser.
class NoticeArticle : public platform::VerticalLayoutGroup {
public:
    // An address: http or https, "://", then printable ASCII holding at least one dot with a character
    // on each side. FindUrls finds what this pattern matches, in one pass.
    static constexpr const char* RegexUrl = "https?://(?:[!-~]+\\.)+[!-~]+";
    static constexpr platform::Color kLinkColor{0, 172.0f / 255, 238.0f / 255, 1};

    using VerticalLayoutGroup::VerticalLayoutGroup;

    // Scene data.
    platform::LayoutSource* layoutElement = nullptr;
    platform::Text* text_title = nullptr;
    platform::Text* text_body = nullptr;
    platform::RawImage* banner = nullptr;
    // The width the texts wrap at, which gives them their heights.
    float bodyWidth = 0;

    // Shows the picture; nothing for a null texture.
    void SetImage(std::shared_ptr<platform::Texture> texture) { ApplyPicture(banner, std::move(texture)); }
    // Sets a picture on a banner at its own size in pixels and shows it; nothing for a null texture or
    // banner.
    static void ApplyPicture(platform::RawImage* banner, std::shared_ptr<platform::Texture> texture);
    // The stretches of a text that RegexUrl matches, left to right, not overlapping.
    static std::vector<platform::LinkMatcher::Span> FindUrls(std::string_view text);

protected:
    void OnCreate() override;
    // Fills the texts and hides the picture until one is set.
    void Fill(const std::string& title, const std::string& body, platform::Text* dateText,
              const std::string& date);
};

// An entry of a list popup: its record's header, and its picture once it has arrived; a tap opens the
// whole article in a detail popup.
class NoticeEntry : public platform::VerticalLayoutGroup {
public:
    using VerticalLayoutGroup::VerticalLayoutGroup;

    // Scene data: the picture and the detail popup.
    platform::RawImage* banner = nullptr;
    platform::Template detailTemplate;

    virtual const std::string& ImageUrl() const = 0;
    void SetImage(std::shared_ptr<platform::Texture> texture) {
        NoticeArticle::ApplyPicture(banner, std::move(texture));
    }
    // The tap: the article in its detail popup with the picture shown now, if any.
    void OnExpand();

protected:
    // Opens the detail popup on the base layer with this entry's record and the picture.
    virtual void OpenDetail(std::shared_ptr<platform::Texture> texture) = 0;
};

// A list popup of articles (news, event notices). The list mode asks the server for the articles and
// shows one entry per article, then fetches their pictures one at a time in list order; the voice and the
// fetching wait until the popup is on top. The detail mode shows one article handed in by the caller.
// A failed request shows the error dialog and closes the popup without its callback.
class NoticeBoard : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    // Scene data: the container of the entries and of the detail-mode article, and their templates.
    platform::SceneObject* goParent = nullptr;
    platform::Template itemTemplate;
    platform::Template articleTemplate;
    // The list arrived while the popup was hidden: the voice and the pictures are still due.
    bool isCall = false;
    std::function<void()> onOK;

    // The list mode with a close callback.
    void Show(std::function<void()> onOK);
    // The list mode (isAll) or the detail mode of one article.
    void Show(bool isAll, const std::string& title, const std::string& body, const std::string& imgUrl,
              const std::string& dispDt);
    // The close button: button sound, close, then the callback.
    void OnClose();

    // The entries made, in list order, and the detail-mode article (null in the list mode).
    const std::vector<NoticeEntry*>& Entries() const { return entries_; }
    NoticeArticle* Article() const { return article_; }

protected:
    void OnFrame() override;
    void OnShown() override;

    virtual int VoiceId() const = 0;
    // Queues the list request; false when it cannot be queued.
    virtual bool RequestList(ClientBase::OnResultDelegate done) = 0;
    // Makes the entries of a successful reply under goParent, in the server's order.
    virtual std::vector<NoticeEntry*> MakeEntries(const Protocol& reply) = 0;
    // Makes the detail-mode article from the caller's texts; null when it cannot be made.
    virtual NoticeArticle* MakeArticle(const std::string& title, const std::string& body,
                                       const std::string& imgUrl, const std::string& dispDt) = 0;
    virtual const std::string& ArticleImageUrl() const = 0;

private:
    void ShowList();
    void OnList(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol);
    void StartDownloads();
    platform::Routine DownloadImage();
    platform::Routine DownloadSubImage(std::string url);

    std::vector<NoticeEntry*> entries_;
    NoticeArticle* article_ = nullptr;
    platform::Routine download_;
};

// A popup with one whole article, opened from a list entry; it downloads nothing.
class NoticeDetail : public AbstractPopup {
public:
    using AbstractPopup::AbstractPopup;

    // Scene data.
    platform::Template articleTemplate;
    platform::SceneObject* goParent = nullptr;

    void OnClose();
};

}  // namespace morvane
