#pragma once

#include <functional>

#include "data/InviteFriend.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Text.h"
#include "ui/popup/AbstractPopup.h"

namespace morvane {

class FriendItemBase;

// The answer to a friend invitation that arrived through a launch link: the inviting player shown as
// a friend row, and accept or decline. The reply closes the dialog either way; the finish callback
// runs only after a successful answer.
class DialogFriendInvitation : public AbstractPopup {
public:
    using OnFinishDelegate = std::function<void()>;

    using AbstractPopup::AbstractPopup;
    static platform::Template Layout();

    // Scene data: the row that shows the inviting player.
    FriendItemBase* item = nullptr;
    platform::Text* txtComment = nullptr;
    InviteFriend friend_;
    OnFinishDelegate onFinish;

    void Show(const InviteFriend& inviter, OnFinishDelegate finish);
    void OnReply(bool isAccept);
    void OnAccept() { OnReply(true); }
    void OnDecline() { OnReply(false); }
};

}  // namespace morvane
