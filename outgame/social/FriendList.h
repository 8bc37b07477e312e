#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/userFriendList.h"
#include "outgame/social/FriendItemBase.h"
#include "outgame/social/FriendPageBase.h"
#include "platform/ui/Button.h"

namespace morvane {

// A row of the friend list: the friend, the gift button and the remove button.
class FriendListItem : public FriendItemBase {
public:
    using OnFriendHeartSend = std::function<void(const userFriend& friend_)>;
    using OnFriendRelease = std::function<void(const userFriend& friend_)>;

    using FriendItemBase::FriendItemBase;

    platform::Button* btnHeartSend = nullptr;
    platform::SceneObject* goNew = nullptr;
    userFriend friend_;
    OnFriendHeartSend onFriendHeartSend;
    OnFriendRelease onFriendRelease;

    void SetData(const userFriend& record, OnFriendHeartSend heartSend, OnFriendRelease release);
    // The gift button is usable exactly when the friend may receive a gift and enable is set.
    void ChangeHeartSend(bool enable);
    void OnHeartSend();
    void OnRelease();
};

// The friend list: one row per friend, the count against the limit, and the gift countdown. A gift
// (coins for the friend) is sent after a rewarded advert; the countdown until the next gift is one
// timer for the player, counted down from userData.remainSecH as the last reply gave it.
class FriendList : public FriendPageBase {
public:
    using FriendPageBase::FriendPageBase;
    void UpdateList() override;

    // The advert result types of sendFriendHeart.
    static constexpr int kAdvertFinished = 21;
    static constexpr int kAdvertFailed = 11;

    std::vector<platform::Ref<FriendListItem>> friendListItems;
    platform::Text* txtListCount = nullptr;
    platform::Text* txtAdTime = nullptr;
    platform::SceneObject* goAdText = nullptr;
    // Monotonic seconds when the countdown was last counted from remainSecH.
    double lastDate = 0;
    bool enableAd = false;
    std::string sendHeartUserId;
    bool Inited = false;
    bool hasNew = false;

    // "mm:ss" of a countdown; the minutes are not folded into hours.
    static std::string CountdownText(int seconds);

    void SendHeartFriend(const userFriend& friend_);
    void ReleaseFriend(const userFriend& friend_);
    void OnWatchedVideo(int type);

protected:
    void OnFrame() override;
    protocol::getFriendInfo::getFriendTypes FriendType() const override {
        return protocol::getFriendInfo::list;
    }
    void BeforeShow() override { lastDate = Now(); }
    void BeforeLeave() override;

private:
    void ChangeAdState(bool enable);
    void WatchMovie();
    void OnRemove(const userFriend& friend_);
    double Now() const;
};

}  // namespace morvane
