/*
 * Switches a panel's friend marks and runs its friend request. ApplyFriend shows the request as
 * sent as soon as the client accepts it, and the reply either leaves that standing or takes it
 * back through ShowApplied. isDuringApplyFriend spans the time between the two and blocks a second
 * request.
 */
#include "match/result/Result1MemberBase.h"

#include <memory>

#include "core/Client.h"
#include "platform/ui/Button.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

void Result1MemberBase::ShowFriendState(int32_t frienState) {
    if (btn_friend_on) btn_friend_on->SetActive(frienState == kFriendCanApply);
    if (btn_friend_off) btn_friend_off->SetActive(frienState == kFriendApplied);
    if (btn_friend_req) btn_friend_req->SetActive(frienState == kFriendRequested);
}

void Result1MemberBase::ShowApplied(bool applied) {
    if (btn_friend_on) btn_friend_on->SetActive(!applied);
    if (btn_friend_off) btn_friend_off->SetActive(applied);
}

void Result1MemberBase::ApplyFriend(const std::string& userId) {
    if (isDuringApplyFriend) return;
    AudioManager::PlayButtonSE();
    Client* client = Client::Instance();
    // The reply can come after the panel is gone, so the callback goes through this reference; the
    // overlay is hidden before that check because it must go away either way.
    const auto self = RefAs<Result1MemberBase>();
    const bool queued =
        client && client->ApplyFriend(userId, [self](ClientBase::RESULTTYPE result,
                                                     const std::shared_ptr<Protocol>& command) {
            if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
            Result1MemberBase* member = self.Get();
            if (!member) return;
            member->isDuringApplyFriend = false;
            if (result == ClientBase::SUCCESS) return;
            MenuPopup* popups = MenuPopup::Instance();
            // Without a dialog there is no closing to wait for, so the button comes back
            // immediately.
            if (!popups || !command) {
                member->ShowApplied(false);
                return;
            }
            popups->ShowAPIErrorDialog(result, *command, [self](int) {
                if (Result1MemberBase* again = self.Get()) again->ShowApplied(false);
            });
        });
    // Nothing has changed yet at this point, so a refused request leaves the button ready for
    // another try.
    if (!queued) return;
    isDuringApplyFriend = true;
    if (Indicator* indicator = Indicator::Instance()) indicator->Show(1.0f);
    ShowApplied(true);
}

}  // namespace morvane
