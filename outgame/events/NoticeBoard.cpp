/*
 * Runs a popup of articles from the request to the last picture; derived classes supply the
 * request and build the entries. The list mode sends the request, takes the reply in OnList and
 * starts the downloads there, or leaves isCall set so that OnFrame starts them later. The detail
 * mode makes one article and fetches its picture without asking for the list. Pictures are polled
 * once a frame by routines, and download_ keeps hold of the list's routine so that OnShown can
 * resume it.
 */
#include "outgame/events/NoticeBoard.h"

#include "core/Client.h"
#include "platform/services/UrlOpener.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/AdAreaBase.h"
#include "ui/widgets/Indicator.h"

namespace morvane {
namespace {

constexpr float kBusyDelay = 1.0f;

}  // namespace

void NoticeArticle::ApplyPicture(platform::RawImage* banner, std::shared_ptr<platform::Texture> texture) {
    if (!texture || !banner) return;
    // The size is read before the pointer is moved away below.
    const float width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    banner->SetTexture(std::move(texture));
    banner->SetColor(platform::Color::White());
    banner->layout.preferredWidth = width;
    banner->layout.preferredHeight = height;
    banner->SetActive(true);
}

std::vector<platform::LinkMatcher::Span> NoticeArticle::FindUrls(std::string_view text) {
    const auto printable = [](char c) { return c >= '!' && c <= '~'; };
    std::vector<platform::LinkMatcher::Span> found;
    size_t from = 0;
    for (size_t at = text.find("http", from); at != std::string_view::npos; at = text.find("http", from)) {
        from = at + 1;
        size_t start = at + 4;
        if (text.substr(start, 4) == "s://") {
            start += 4;
        } else if (text.substr(start, 3) == "://") {
            start += 3;
        } else {
            continue;
        }
        size_t end = start;
        while (end < text.size() && printable(text[end])) ++end;
        // The longest match is the whole run, when a dot inside it has a character before and after it.
        const size_t dot =
            end - start >= 3 ? text.substr(start + 1, end - start - 2).find('.') : std::string_view::npos;
        if (dot == std::string_view::npos) continue;
        found.push_back({at, end});
        from = end;
    }
    return found;
}

void NoticeArticle::OnCreate() {
    if (!text_body) return;
    // One handler for every link of the body: the address goes to the browser.
    static const auto open = [](const std::string& url) { platform::UrlOpener::Current().Open(url); };
    text_body->AddLink(FindUrls, kLinkColor, open);
}

void NoticeArticle::Fill(const std::string& title, const std::string& body, platform::Text* dateText,
                         const std::string& date) {
    if (banner) banner->SetActive(false);
    // Each text is as tall as its lines at the column's width.
    const std::pair<platform::Text*, const std::string*> texts[] = {
        {text_title, &title}, {text_body, &body}, {dateText, &date}};
    for (auto [text, value] : texts) {
        if (!text) continue;
        text->SetText(*value);
        // Measured after SetText, so that the height belongs to the new text.
        text->layout.preferredHeight = text->LayoutText(bodyWidth).height;
    }
    if (layoutElement) layoutElement->layout.preferredHeight = -1;
    SetActive(true);
}

void NoticeEntry::OnExpand() {
    AudioManager::PlayButtonSE();
    // The banner is active only once a picture was set, so before that the detail gets null and
    // stays without one.
    OpenDetail(banner && banner->ActiveSelf() ? banner->GetTexture() : nullptr);
}

void NoticeBoard::Show(std::function<void()> onClose) {
    onOK = std::move(onClose);
    Show(true, "", "", "", "");
}

void NoticeBoard::Show(bool isAll, const std::string& title, const std::string& body,
                       const std::string& imgUrl, const std::string& dispDt) {
    if (isAll) {
        ShowList();
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(VoiceId());
    article_ = MakeArticle(title, body, imgUrl, dispDt);
    if (!article_) return;
    StartRoutine(DownloadSubImage(ArticleImageUrl()));
}

void NoticeBoard::ShowList() {
    entries_.clear();
    // The reply can come after the popup is gone, so the callback holds a Ref and checks it.
    const platform::Ref<NoticeBoard> self = RefAs<NoticeBoard>();
    auto done = [self](ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
        if (NoticeBoard* board = self.Get()) board->OnList(result, protocol);
    };
    if (!Client::Instance() || !RequestList(done)) return;
    // Shown only for a queued request, as OnList is what hides it again.
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(kBusyDelay);
}

void NoticeBoard::OnList(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& protocol) {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    if (result != ClientBase::SUCCESS) {
        MenuPopup* popups = MenuPopup::Instance();
        const platform::Ref<NoticeBoard> self = RefAs<NoticeBoard>();
        auto close = [self](int) {
            // Straight to the base class: OnClose would play the button sound and run onOK.
            if (NoticeBoard* board = self.Get()) board->AbstractPopup::Close();
        };
        if (popups && protocol) {
            popups->ShowAPIErrorDialog(result, *protocol, close);
        } else {
            close(0);
        }
        return;
    }
    if (protocol) entries_ = MakeEntries(*protocol);
    if (ActiveInHierarchy()) {
        StartDownloads();
    } else {
        isCall = true;
    }
}

void NoticeBoard::OnFrame() {
    if (!isCall) return;
    // Cleared first, so the downloads start once per list.
    isCall = false;
    StartDownloads();
}

void NoticeBoard::StartDownloads() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMemberVoice(VoiceId());
    download_ = StartRoutine(DownloadImage());
}

// There is nothing to resume before the list has arrived or after the last picture, and a running
// routine must not be started twice.
void NoticeBoard::OnShown() {
    // A detail popup above this one stopped the fetching; it goes on where it stopped.
    if (download_.Valid() && !download_.Done() && !download_.Running()) StartRoutine(download_);
}

platform::Routine NoticeBoard::DownloadImage() {
    // One picture at a time, in list order. The request lives in the routine's frame outside any loop
    // body, since a local of a loop body held across a suspension is not safe with this compiler.
    std::shared_ptr<AdAreaBase::PictureRequest> request;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string& url = entries_[i]->ImageUrl();
        if (url.empty()) continue;
        request = AdAreaBase::GetPicture(url);
        while (request && !request->done) {
            if (request->step) request->step();
            co_await platform::NextFrame();
        }
        // Another ShowList may have cleared entries_ during the wait, so the index is checked
        // again.
        if (request && request->texture && i < entries_.size()) entries_[i]->SetImage(request->texture);
        request.reset();
    }
}

// The address is taken by value, so the routine's frame owns it across the waits.
platform::Routine NoticeBoard::DownloadSubImage(std::string url) {
    if (url.empty()) co_return;
    std::shared_ptr<AdAreaBase::PictureRequest> request = AdAreaBase::GetPicture(url);
    // Awaited in place: a nested routine here is more than one compiler in use can build.
    while (request && !request->done) {
        if (request->step) request->step();
        co_await platform::NextFrame();
    }
    if (request && request->texture && article_) article_->SetImage(request->texture);
}

void NoticeBoard::OnClose() {
    AudioManager::PlayButtonSE();
    AbstractPopup::Close();
    // Run after Close, so this object must outlive that call.
    if (onOK) onOK();
}

void NoticeDetail::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

}  // namespace morvane
