/*
 * Carries what the friend pages share: fetching the list, placing rows and leaving. Show sends the
 * request, and its reply calls the page's own UpdateList, which clears the old rows and adds new
 * ones. rows_ is the index of the next row.
 */
#include "outgame/social/FriendPageBase.h"

#include "core/Client.h"
#include "core/GameData.h"
#include "outgame/social/ListRows.h"
#include "outgame/social/SocialRequest.h"
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {

void FriendPageBase::Show(OnFinishDelegate finish) {
    onFinish = std::move(finish);
    BeforeShow();
    const auto type = FriendType();
    SendRequest(
        [type](Client& client, auto done) { return client.GetFriendInfo(type, std::move(done)); },
        platform::Guard(RefAs<FriendPageBase>(), [](FriendPageBase& self, auto&) { self.UpdateList(); }));
}

bool FriendPageBase::RefuseIdolAccount() {
    const userData* data = GameData::Instance()._userData.get();
    if (!data || !data->IsIdolAccount()) return false;
    if (MenuPopup* popups = MenuPopup::Instance())
        popups->ShowDialogOK("", "このアカウントでは\nこの機能を使用することができません。", nullptr, false);
    return true;
}

void FriendPageBase::OnClose() {
    AudioManager::PlayButtonSE();
    // Runs before onFinish, which may close every popup, this page included.
    BeforeLeave();
    if (onFinish) onFinish();
    Close();
}

void FriendPageBase::OnReturn() {
    AudioManager::PlayButtonSE();
    BeforeLeave();
    Close();
}

void FriendPageBase::ClearRows() {
    // The index restarts with the list; otherwise new rows would be placed after the removed ones.
    rows_ = 0;
    ListRows::Clear(listParent);
}

void FriendPageBase::PlaceRow(platform::SceneObject& row) {
    // AddRow has already tested listParent, hence the plain dereference. The index grows after
    // use, so the first row gets 0.
    ListRows::Place(row, *listParent, rows_++, kRowHeight, kRowGap);
}

void FriendPageBase::ResetNewFlag(const std::string& targetType) {
    SendRequest([targetType](Client& client,
                             auto done) { return client.ResetNewFlg(targetType, "0", std::move(done)); },
                nullptr);
}

}  // namespace morvane
