/*
 * Lists the friend requests held in userInfo and withdraws one when its row's cancel button is
 * pressed. The row passes the user id to the page, the page sends the request, and the reply
 * rebuilds the rows.
 */
#include "outgame/social/FriendRequest.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void FriendRequestItem::SetData(const friendApplication& record, OnCancelApply cancel) {
    friend_ = record;
    onCancelApply = std::move(cancel);
    FriendItemBase::SetData(record);
}

void FriendRequestItem::OnCancel() {
    AudioManager::PlayButtonSE();
    if (onCancelApply) onCancelApply(friend_.userId);
}

void FriendRequest::UpdateList() {
    ClearRows();
    friendRequestItems.clear();
    const userInfo* info = GameData::Instance()._userInfo.get();
    // The old rows are already gone at this point, so a missing list shows an empty page rather
    // than outdated requests.
    if (!info || !info->friendApplicationList) return;
    const auto self = RefAs<FriendRequest>();
    for (const friendApplication& record : *info->friendApplicationList) {
        FriendRequestItem* row = AddRow<FriendRequestItem>();
        if (!row) continue;
        row->SetData(record, platform::Guard(self, [](FriendRequest& page, const std::string& userId) {
                         page.CancelApply(userId);
                     }));
        friendRequestItems.push_back(row->RefAs<FriendRequestItem>());
    }
}

void FriendRequest::CancelApply(const std::string& userId) {
    if (userId.empty()) return;
    // The id is captured by value because it refers into the row's friend_, and UpdateList
    // destroys the rows.
    SendRequest(
        [userId](Client& client, auto done) { return client.CancelApplyFriend(userId, std::move(done)); },
        platform::Guard(RefAs<FriendRequest>(), [](FriendRequest& self, auto&) { self.UpdateList(); }));
}

}  // namespace morvane
