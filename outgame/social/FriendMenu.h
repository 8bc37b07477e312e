#pragma once

#include <string>

#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

// The friends menu of the home screen: the player's public id, the new-friend mark and the count of
// requests waiting, the four pages (list, search, requests received, requests sent) and the
// invitations through LINE or the social network. Each page opens over the menu; its close button
// closes every popup, its back button returns here.
class FriendMenu : public AbstractPopup {
public:
    enum SNS_TYPE : int { sns_line = 0, sns_twitter = 1 };
    struct ApprovalWaitFriendBadge {
        platform::SceneObject* node = nullptr;
        platform::Text* num = nullptr;
    };

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    platform::Text* txtUserId = nullptr;
    platform::SceneObject* iconNew = nullptr;
    ApprovalWaitFriendBadge approvalWaitFriendBadge;
    platform::Template friendList;
    platform::Template friendSearch;
    platform::Template friendApproval;
    platform::Template friendRequest;
    // The social network's web share address, completed by the escaped message.
    std::string twitterShareUrl = "https://twitter.com/intent/tweet?text=";

    void OnFriendList();
    void OnFriendSearch();
    void OnFriendWait();
    void OnFriendRequest();
    void OnLine();
    void OnTwitter();
    void OnClose();

    void RequestSNSUrl(SNS_TYPE type);
    void SendLine(const std::string& message);
    void SendTwitter(const std::string& message);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Initialize();
    void UpdateBadge();
    template <class Page>
    void OpenPage(const platform::Template& page);
};

}  // namespace morvane
