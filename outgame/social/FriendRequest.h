#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/friendApplicationList.h"
#include "outgame/social/FriendItemBase.h"
#include "outgame/social/FriendPageBase.h"

namespace morvane {

// A row of a friend request this player sent: the player and the cancel button.
class FriendRequestItem : public FriendItemBase {
public:
    using OnCancelApply = std::function<void(const std::string& userId)>;

    using FriendItemBase::FriendItemBase;

    friendApplication friend_;
    OnCancelApply onCancelApply;

    void SetData(const friendApplication& record, OnCancelApply cancel);
    void OnCancel();
};

// The friend requests this player sent, each of which may be withdrawn.
class FriendRequest : public FriendPageBase {
public:
    using FriendPageBase::FriendPageBase;
    void UpdateList() override;

    std::vector<platform::Ref<FriendRequestItem>> friendRequestItems;

    void CancelApply(const std::string& userId);

protected:
    protocol::getFriendInfo::getFriendTypes FriendType() const override {
        return protocol::getFriendInfo::application;
    }
};

}  // namespace morvane
