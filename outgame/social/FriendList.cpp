/*
 * Builds the friend rows from userInfo and runs the gift flow: button, server check, rewarded
 * advert, send request, rebuilt list. The recipient's id waits in sendHeartUserId between the
 * check and the send, because the advert callback carries just a result. OnFrame works out the
 * countdown from remainSecH and lastDate and switches the gift buttons when it reaches zero.
 * Removing a friend takes a confirmation dialog first and also ends in a rebuilt list.
 */
#include "outgame/social/FriendList.h"

#include <cstdio>

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/social/SocialRequest.h"
#include "platform/net/Reachability.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/services/AdsManager.h"

namespace morvane {
namespace {

constexpr const char* kNoNetwork = "ネットワークが利用できません。";
constexpr float kAdTimeOut = 5;

userData* User() {
    return GameData::Instance()._userData.get();
}

void PlayBgm() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM("BGM_01");
}

}  // namespace

void FriendListItem::SetData(const userFriend& record, OnFriendHeartSend heartSend, OnFriendRelease release) {
    // The row holds its own copy, so its buttons do not depend on the record in userInfo, which a
    // later reply may refresh.
    friend_ = record;
    onFriendHeartSend = std::move(heartSend);
    onFriendRelease = std::move(release);
    FriendItemBase::SetData(record);
    if (goNew) goNew->SetActive(record.isNew);
}

void FriendListItem::ChangeHeartSend(bool enable) {
    if (btnHeartSend) btnHeartSend->SetInteractable(friend_.canSendHeart && enable);
}

void FriendListItem::OnHeartSend() {
    AudioManager::PlayButtonSE();
    if (onFriendHeartSend) onFriendHeartSend(friend_);
}

void FriendListItem::OnRelease() {
    AudioManager::PlayButtonSE();
    if (onFriendRelease) onFriendRelease(friend_);
}

std::string FriendList::CountdownText(int seconds) {
    char text[32];
    // 125 seconds give "02:05", and 3700 give "61:40".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

double FriendList::Now() const {
    return GetRuntime()->GetClock().RealTime();
}

void FriendList::UpdateList() {
    Inited = false;
    hasNew = false;
    sendHeartUserId.clear();
    ClearRows();
    friendListItems.clear();
    const userData* data = User();
    const userInfo* info = GameData::Instance()._userInfo.get();
    const auto self = RefAs<FriendList>();
    size_t count = 0;
    if (info && info->userFriendList) {
        for (const userFriend& record : *info->userFriendList) {
            // Counted before the row is made, so the total shown is the length of the list even
            // when a row could not be created.
            ++count;
            hasNew = hasNew || record.isNew;
            FriendListItem* row = AddRow<FriendListItem>();
            if (!row) continue;
            row->SetData(
                record,
                platform::Guard(self, [](FriendList& list, const userFriend& f) { list.SendHeartFriend(f); }),
                platform::Guard(self, [](FriendList& list, const userFriend& f) { list.OnRemove(f); }));
            friendListItems.push_back(row->RefAs<FriendListItem>());
        }
    }
    if (txtListCount) {
        txtListCount->SetText("フレンド一覧 " + std::to_string(count) + "/" +
                              std::to_string(data ? data->maxFriendCnt : 0));
    }
    // Starts from remainSecH alone; OnFrame takes off the time since lastDate. The call below is
    // needed because the rows are new and OnFrame touches the buttons on a change of state, not on
    // each frame.
    enableAd = data && data->remainSecH <= 0;
    ChangeAdState(enableAd);
    Inited = true;
}

void FriendList::OnFrame() {
    // Until the first reply has built the rows there is no list to update.
    if (!Inited) return;
    userData* data = User();
    if (!data) return;
    const bool wasEnabled = enableAd;
    // The flag is consumed here: it marks a fresh remainSecH, so the elapsed time has to be
    // counted from now, or time already past would be taken off the new value.
    if (data->updateFriend) {
        data->updateFriend = false;
        lastDate = Now();
    }
    // The cast drops the fraction: with remainSecH 90 and 30.7 seconds gone, 60 remain. Zero or
    // less enables the gifts, so CountdownText gets positive values from here.
    const int left = data->remainSecH - static_cast<int>(Now() - lastDate);
    enableAd = left <= 0;
    if (txtAdTime) {
        txtAdTime->SetActive(!enableAd);
        if (!enableAd)
            txtAdTime->SetText("CMを見てコインを送れるまであと<color=#FF3683FF>" + CountdownText(left) +
                               "</color>");
    }
    if (goAdText) goAdText->SetActive(enableAd);
    if (enableAd != wasEnabled) ChangeAdState(enableAd);
}

void FriendList::ChangeAdState(bool enable) {
    for (const auto& row : friendListItems) {
        if (FriendListItem* item = row.Get()) item->ChangeHeartSend(enable);
    }
}

void FriendList::SendHeartFriend(const userFriend& friend_) {
    // Copied because the reference belongs to a row, and the row may be gone when the reply comes.
    const std::string userId = friend_.userId;
    // The advert starts from the reply to this check, so the server is asked about the gift before
    // the player watches anything.
    SendRequest(
        [userId](Client& client, auto done) { return client.CheckSendFriendHeart(userId, std::move(done)); },
        platform::Guard(RefAs<FriendList>(), [userId](FriendList& self, auto&) {
            self.sendHeartUserId = userId;
            self.WatchMovie();
        }));
}

void FriendList::WatchMovie() {
    if (!platform::Reachability::IsReachable()) {
        if (MenuPopup* popups = MenuPopup::Instance()) popups->ShowDialogOK("", kNoNetwork, nullptr, false);
        return;
    }
    AudioManager::PlayButtonSE();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardedAd(
        kAdTimeOut, platform::Guard(RefAs<FriendList>(), [](FriendList& self, AdsManager::AdsResult result) {
            switch (result) {
                case AdsManager::AdsResult::Finished:
                    self.OnWatchedVideo(kAdvertFinished);
                    break;
                // No advert could be shown: the gift goes all the same.
                case AdsManager::AdsResult::Failed:
                    self.OnWatchedVideo(kAdvertFailed);
                    break;
                case AdsManager::AdsResult::Skipped:
                    // A skipped advert sends no gift; the music is just started again after a
                    // short delay.
                    self.Invoke(PlayBgm, 0.5f);
                    break;
                case AdsManager::AdsResult::None:
                    break;
            }
        }));
}

void FriendList::OnWatchedVideo(int type) {
    // Taken as a copy because UpdateList empties sendHeartUserId. The type passed along is
    // kAdvertFinished or kAdvertFailed.
    const std::string userId = sendHeartUserId;
    SendRequest([userId, type](Client& client,
                               auto done) { return client.SendFriendHeart(userId, type, std::move(done)); },
                platform::Guard(RefAs<FriendList>(), [](FriendList& self, auto&) {
                    // UpdateList does not touch lastDate, so the countdown's starting point must
                    // be moved here.
                    self.lastDate = self.Now();
                    PlayBgm();
                    self.UpdateList();
                }));
}

void FriendList::OnRemove(const userFriend& friend_) {
    if (RefuseIdolAccount()) return;
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) return;
    popups->ShowFriendRelease(friend_.playerName,
                              platform::Guard(RefAs<FriendList>(), [friend_](FriendList& self, bool yes) {
                                  if (yes) self.ReleaseFriend(friend_);
                              }));
}

void FriendList::ReleaseFriend(const userFriend& friend_) {
    const std::string userId = friend_.userId;
    SendRequest([userId](Client& client, auto done) { return client.BreakFriend(userId, std::move(done)); },
                platform::Guard(RefAs<FriendList>(), [](FriendList& self, auto&) { self.UpdateList(); }));
}

void FriendList::BeforeLeave() {
    // hasNew is from the last UpdateList; a list without new friends costs no request on leaving.
    if (hasNew) ResetNewFlag("5");
}

}  // namespace morvane
