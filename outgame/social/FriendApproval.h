#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/friendPendingList.h"
#include "outgame/social/FriendItemBase.h"
#include "outgame/social/FriendPageBase.h"

namespace morvane {

// A row of a friend request received: the player, the new mark, accept and decline.
class FriendApprovalItem : public FriendItemBase {
public:
    using OnFriendReply = std::function<void(const std::string& userId, bool isReply)>;

    using FriendItemBase::FriendItemBase;

    platform::SceneObject* goNew = nullptr;
    friendPending friend_;
    OnFriendReply onFriendReply;

    void SetData(const friendPending& record, OnFriendReply reply);
    // true accepts, false declines; a member's own account may decline but not accept.
    void OnReply(bool isReply);
    void OnAccept() { OnReply(true); }
    void OnDecline() { OnReply(false); }
};

// The friend requests received. Leaving the page with a new request among them clears the new marks.
class FriendApproval : public FriendPageBase {
public:
    using FriendPageBase::FriendPageBase;
    void UpdateList() override;

    std::vector<platform::Ref<FriendApprovalItem>> friendApprovalItems;
    bool hasNew = false;

    void FriendReply(const std::string& userId, bool isReply);

protected:
    protocol::getFriendInfo::getFriendTypes FriendType() const override {
        return protocol::getFriendInfo::pending;
    }
    void BeforeLeave() override;
};

}  // namespace morvane
