/*
 * Lists the pending requests held in the game data and answers them. A row passes its button press
 * to the page, which sends the reply and rebuilds the list on success.
 */
#include "outgame/social/FriendApproval.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void FriendApprovalItem::SetData(const friendPending& record, OnFriendReply reply) {
    friend_ = record;
    onFriendReply = std::move(reply);
    FriendItemBase::SetData(record);
    if (goNew) goNew->SetActive(record.isNew);
}

void FriendApprovalItem::OnReply(bool isReply) {
    AudioManager::PlayButtonSE();
    // The account check runs only for accepting; a decline skips it and goes straight on.
    if (isReply && FriendPageBase::RefuseIdolAccount()) return;
    if (onFriendReply) onFriendReply(friend_.userId, isReply);
}

void FriendApproval::UpdateList() {
    // Recomputed on each rebuild, so it reflects the current records.
    hasNew = false;
    ClearRows();
    friendApprovalItems.clear();
    const userInfo* info = GameData::Instance()._userInfo.get();
    if (!info || !info->friendPendingList) return;
    const auto self = RefAs<FriendApproval>();
    for (const friendPending& record : *info->friendPendingList) {
        // Counted before the row is made, so a record whose row fails still marks the page.
        hasNew = hasNew || record.isNew;
        FriendApprovalItem* row = AddRow<FriendApprovalItem>();
        if (!row) continue;
        row->SetData(record, platform::Guard(self, [](FriendApproval& page, const std::string& userId,
                                                      bool isReply) { page.FriendReply(userId, isReply); }));
        friendApprovalItems.push_back(row->RefAs<FriendApprovalItem>());
    }
}

void FriendApproval::FriendReply(const std::string& userId, bool isReply) {
    SendRequest(
        [userId, isReply](Client& client, auto done) {
            // The id arrives as a reference into the row's record, so the lambda holds a copy that
            // doesn't depend on the row.
            return client.ReplyFriend(userId, isReply, std::move(done));
        },
        platform::Guard(RefAs<FriendApproval>(), [](FriendApproval& self, auto&) { self.UpdateList(); }));
}

void FriendApproval::BeforeLeave() {
    if (hasNew) ResetNewFlag("6");
}

}  // namespace morvane
