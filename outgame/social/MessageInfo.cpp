/*
 * Shows the newest message from the player record in a panel, cut to its box, with a popup for the
 * whole text. SetMessageInfo redraws the panel from the record and is called on opening, after a
 * like, and from OnFrame once a box without a size has been laid out. The button handlers check
 * the record again before acting.
 */
#include "outgame/social/MessageInfo.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/social/Message.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// A borrowed pointer that can be null, so callers test it first.
userData* User() {
    return GameData::Instance()._userData.get();
}

// The first `count` code points of a UTF-8 text.
std::string Prefix(const std::string& text, size_t count) {
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls on
        // the next lead byte: two code points of "aéb" end at byte 3, after both bytes of "é". A
        // count past the end returns the whole text.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            if (seen == count) break;
            ++seen;
        }
    }
    return text.substr(0, at);
}

}  // namespace

void MessageAll::ShowAllMessage(const std::string& message, OnOk ok) {
    onOk = std::move(ok);
    if (rect) {
        platform::RectData& r = rect->Rect();
        // From the bottom to the top of its parent, left and right kept.
        r.anchorMin.y = 0;
        r.anchorMax.y = 1;
        r.sizeDelta.y = 0;
        r.anchoredPosition.y = 0;
    }
    if (txtMessage) {
        txtMessage->richText = false;
        txtMessage->SetText(Message::NoBreak(message));
    }
    SetActive(true);
}

void MessageAll::OnCloce() {
    AudioManager::PlayButtonSE();
    Close();
    if (onOk) onOk();
}

bool MessageInfo::ShowText(platform::Text& box, const std::string& text) {
    const std::string shown = Message::NoBreak(text);
    box.richText = false;
    box.SetText(shown);
    // The full text must be in the box before measuring, as both counts are read from it.
    const size_t visible = box.VisibleCharacterCount(), total = box.CharacterCount();
    if (visible >= total) return false;
    // The dots replace the last three visible characters: with 20 of 30 showing, 17 are kept and
    // "..." follows. Below three, only the dots remain.
    box.SetText((visible >= 3 ? Prefix(shown, visible - 3) : std::string()) + "...");
    return true;
}

void MessageInfo::ShowMessageInfo() {
    SetMessageInfo();
    SetActive(true);
}

void MessageInfo::SetMessageInfo() {
    const userData* data = User();
    if (!data) return;
    const auto& message = data->idolMessage;
    if (txtMessage) {
        // In a box without height the cut means nothing, so the read-all button stays hidden until
        // OnFrame fits the text again.
        fitPending_ = txtMessage->LaidRect().height <= 0;
        const bool cut = ShowText(*txtMessage, message ? message->message : std::string());
        if (goMessageAll) goMessageAll->SetActive(cut && !fitPending_);
    }
    if (txtTime) {
        txtTime->richText = false;
        txtTime->SetText((message ? message->postDt : std::string()) + "投稿");
    }
    if (txtGoogCount) txtGoogCount->SetText(std::to_string(message ? message->goodCnt : 0));
    if (btnTweet) btnTweet->SetActive(data->IsIdolAccount());
    // Never shown together with the post button, which needs the opposite account kind.
    if (btnGood) btnGood->SetActive(!data->IsIdolAccount() && data->isCanReviewIdolMsg);
}

void MessageInfo::OnFrame() {
    if (fitPending_ && txtMessage && txtMessage->LaidRect().height > 0) SetMessageInfo();
}

void MessageInfo::OnShown() {
    if (platform::SceneObject* under = covered.Get()) under->SetActive(false);
}

void MessageInfo::OnHidden() {
    // Undoes OnShown, so the covered line returns when the panel goes.
    if (platform::SceneObject* under = covered.Get()) under->SetActive(true);
}

void MessageInfo::OnMessageAll() {
    AudioManager::PlayButtonSE();
    const userData* data = User();
    MenuPopup* popups = MenuPopup::Instance();
    if (!data || !data->idolMessage || !popups) return;
    // Takes the text from the record, since the panel's own label may hold the cut version.
    if (auto* all = popups->AddChild<MessageAll>(messageAllTemplate, true))
        all->ShowAllMessage(data->idolMessage->message, [] {});
}

void MessageInfo::OnGood() {
    const userData* data = User();
    if (!data || data->IsIdolAccount() || !data->isCanReviewIdolMsg || !data->idolMessage) return;
    AudioManager::PlayButtonSE();
    // Copied out so that the request does not depend on the record still holding this message.
    const int messageId = data->idolMessage->messageId;
    SendRequest(
        [messageId](Client& client, auto done) { return client.ReviewMessage(messageId, std::move(done)); },
        platform::Guard(RefAs<MessageInfo>(), [](MessageInfo& self, auto&) { self.SetMessageInfo(); }));
}

void MessageInfo::OnTweet() {
    const userData* data = User();
    if (!data || !data->IsIdolAccount()) return;
    AudioManager::PlayButtonSE();
    if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowMessage();
}

}  // namespace morvane
