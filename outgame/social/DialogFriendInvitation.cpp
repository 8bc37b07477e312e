/*
 * Shows the inviting player and sends the accept or decline to the server, keeping a copy of the
 * invitation so the reply can name its sender.
 */
#include "outgame/social/DialogFriendInvitation.h"

#include "core/Client.h"
#include "outgame/social/FriendItemBase.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void DialogFriendInvitation::Show(const InviteFriend& inviter, OnFinishDelegate finish) {
    friend_ = inviter;
    onFinish = std::move(finish);
    if (txtComment) {
        // The player name goes into this text, so markup inside it must show as plain characters.
        txtComment->richText = false;
        txtComment->SetText(inviter.playerName + "さんから\nフレンドの招待があります。\n承認しますか？");
    }
    if (item) item->SetData(inviter);
}

void DialogFriendInvitation::OnReply(bool isAccept) {
    AudioManager::PlayButtonSE();
    const std::string userId = friend_.userId;
    // The dialog closes on the reply, whatever it says; only a success finishes the invitation.
    OnFinishDelegate finish = onFinish;
    SendRequest(
        [userId, isAccept](Client& client, auto done) {
            return client.ReplyFriend(userId, isAccept, std::move(done));
        },
        [finish](auto&) {
            // Uses the copy captured above, so the callback doesn't depend on the dialog's own
            // field.
            if (finish) finish();
        },
        nullptr,
        platform::Guard(RefAs<DialogFriendInvitation>(), [](DialogFriendInvitation& self) { self.Close(); }));
}

}  // namespace morvane
