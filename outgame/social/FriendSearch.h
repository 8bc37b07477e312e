#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/recommendedFriendList.h"
#include "data/searchResultFriend.h"
#include "outgame/social/FriendItemBase.h"
#include "outgame/social/FriendPageBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace morvane {

// A row of a player who may be asked to be a friend: a recommended player, or the hit of a search.
class FriendSearchItem : public FriendItemBase {
public:
    using OnRequestDelegate = std::function<void(const std::string& userId)>;

    using FriendItemBase::FriendItemBase;

    platform::Button* btnRequest = nullptr;
    recommendedFriend friend_;
    // 0: a request may be sent; any other value: it may not.
    int status = 0;
    OnRequestDelegate onRequest;

    void SetData(const recommendedFriend& record, int requestStatus, OnRequestDelegate request);
    void ChangeRequestButton(bool interactable);
    void OnRequest();
};

// Finds a player by public id (nine characters) or among the players the server recommends, and sends
// friend requests.
class FriendSearch : public FriendPageBase {
public:
    // The length of a public user id.
    static constexpr size_t kIdLength = 9;

    using FriendPageBase::FriendPageBase;
    void UpdateList() override;

    platform::InputField* input = nullptr;
    platform::Button* btnSearch = nullptr;
    platform::SceneObject* goSearch = nullptr;
    platform::SceneObject* goNothing = nullptr;
    platform::SceneObject* goSearchParent = nullptr;
    platform::Ref<FriendSearchItem> searchItem;
    std::vector<platform::Ref<FriendSearchItem>> friendSearchItems;

    void OnSearch();
    void SendFriendRequest(const std::string& userId);
    // Whether the input holds a whole id.
    bool HasWholeId() const;

protected:
    void OnFrame() override;
    protocol::getFriendInfo::getFriendTypes FriendType() const override {
        return protocol::getFriendInfo::recommended;
    }

private:
    void ShowHit(const searchResultFriend& hit);
    FriendSearchItem::OnRequestDelegate RequestCallback();
};

}  // namespace morvane
