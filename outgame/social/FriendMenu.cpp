/*
 * Drives the friends menu: it refreshes the marks, opens the pages and shares invitations. The
 * badge counts are read from GameData on each frame, so a change there shows without any
 * notification. The four page buttons meet in OpenPage, which gives the page a finish callback
 * that closes all popups. The two invitation buttons meet in RequestSNSUrl, whose reply brings the
 * message and is routed by the type captured at the press.
 */
#include "outgame/social/FriendMenu.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "core/Utility.h"
#include "core/protocol/createSnsInviteUrl.h"
#include "outgame/social/FriendApproval.h"
#include "outgame/social/FriendList.h"
#include "outgame/social/FriendRequest.h"
#include "outgame/social/FriendSearch.h"
#include "outgame/social/SocialRequest.h"
#include "platform/services/SocialShare.h"
#include "platform/services/UrlOpener.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

int BadgeCount(const userIconBudgeList& badges, int kind) {
    const userIconBudge* badge = badges.FindById(kind);
    // A kind without a record counts as zero, so callers can add counts without testing for null.
    return badge ? badge->dispCnt : 0;
}

}  // namespace

void FriendMenu::OnFirstFrame() {
    // Must come before the id is set, because it empties that text; it also hides the marks until
    // UpdateBadge finds data.
    Initialize();
    if (txtUserId) txtUserId->SetText(GameData::Instance().encryptUserId);
    UpdateBadge();
}

void FriendMenu::Initialize() {
    if (txtUserId) {
        txtUserId->richText = false;
        txtUserId->SetText("");
    }
    if (iconNew) iconNew->SetActive(false);
    if (approvalWaitFriendBadge.node) approvalWaitFriendBadge.node->SetActive(false);
    if (approvalWaitFriendBadge.num) approvalWaitFriendBadge.num->SetText("0");
}

void FriendMenu::OnFrame() {
    UpdateBadge();
}

void FriendMenu::UpdateBadge() {
    const userInfo* info = GameData::Instance()._userInfo.get();
    // Without a badge list the marks stay as they are, which at the start means hidden.
    if (!info || !info->userIconBudgeList) return;
    const userIconBudgeList& badges = *info->userIconBudgeList;
    // One mark stands for both kinds together: 0 of one and 2 of the other give 2, and the mark
    // shows.
    const int friends = BadgeCount(badges, userIconBudge::badge_friend) +
                        BadgeCount(badges, userIconBudge::badge_friend_present);
    if (iconNew) iconNew->SetActive(friends > 0);
    const int pending = BadgeCount(badges, userIconBudge::badge_pending);
    if (approvalWaitFriendBadge.node) approvalWaitFriendBadge.node->SetActive(pending > 0);
    if (approvalWaitFriendBadge.num) approvalWaitFriendBadge.num->SetText(std::to_string(pending));
}

// Page needs a Show that takes the finish callback, and the template passed in has to build that
// type. Without a popup manager or a created page, the press ends after its sound.
template <class Page>
void FriendMenu::OpenPage(const platform::Template& page) {
    AudioManager::PlayButtonSE();
    MenuPopup* popups = MenuPopup::Instance();
    Page* opened = popups ? popups->AddChild<Page>(page, false) : nullptr;
    if (!opened) return;
    // The callback captures nothing and looks the manager up when it runs, so it does not rely on
    // this menu still existing.
    opened->Show([] {
        if (MenuPopup* manager = MenuPopup::Instance()) manager->CloseAll();
    });
}

void FriendMenu::OnFriendList() {
    OpenPage<FriendList>(friendList);
}

void FriendMenu::OnFriendSearch() {
    OpenPage<FriendSearch>(friendSearch);
}

void FriendMenu::OnFriendWait() {
    OpenPage<FriendApproval>(friendApproval);
}

void FriendMenu::OnFriendRequest() {
    OpenPage<FriendRequest>(friendRequest);
}

void FriendMenu::OnClose() {
    AudioManager::PlayButtonSE();
    Close();
}

void FriendMenu::OnLine() {
    AudioManager::PlayButtonSE();
    // RefuseIdolAccount shows the refusal itself, so nothing more is needed here when it returns
    // true.
    if (!FriendPageBase::RefuseIdolAccount()) RequestSNSUrl(sns_line);
}

void FriendMenu::OnTwitter() {
    AudioManager::PlayButtonSE();
    if (!FriendPageBase::RefuseIdolAccount()) RequestSNSUrl(sns_twitter);
}

void FriendMenu::RequestSNSUrl(SNS_TYPE type) {
    SendRequest([](Client& client, auto done) { return client.CreateSnsInviteUrl(std::move(done)); },
                platform::Guard(
                    RefAs<FriendMenu>(), [type](FriendMenu& self, const std::shared_ptr<Protocol>& reply) {
                        const auto* invite = dynamic_cast<const protocol::createSnsInviteUrl*>(reply.get());
                        // The cast gives null for a null reply or one of another type; an empty
                        // message leaves nothing to share.
                        if (!invite || invite->urlMessage.empty()) return;
                        if (type == sns_line)
                            self.SendLine(invite->urlMessage);
                        else
                            self.SendTwitter(invite->urlMessage);
                    }));
}

void FriendMenu::SendLine(const std::string& message) {
    platform::SocialShare::Current().PostLine(message, "", [](platform::SocialShare::Result result) {
        // The other results end silently; just a missing app is explained to the player.
        if (result != platform::SocialShare::NotAvailable) return;
        if (MenuPopup* popups = MenuPopup::Instance())
            popups->ShowDialogOK("", "LINEアプリがインストールされていないため\n使用することができません。",
                                 nullptr, false);
    });
}

void FriendMenu::SendTwitter(const std::string& message) {
    // The message is escaped for the web address alone, while the share call gets it as it came.
    // The address is built beforehand and captured by value, so the fallback does not need the
    // menu or the message later.
    const std::string web = twitterShareUrl + Utility::EscapeUriData(message);
    platform::SocialShare::Current().PostSocial(message, "", "", [web](platform::SocialShare::Result result) {
        if (result == platform::SocialShare::NotAvailable) platform::UrlOpener::Current().Open(web);
    });
}

}  // namespace morvane
