#include "outgame/social/FriendPageBase.h"

#include "core/Client.h"
#include "core/GameData.h"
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
    rows_ = 0;
    if (!listParent) return;
    for (size_t i = 0; i < listParent->ChildCount(); ++i) {
        platform::SceneObject* row = listParent->Child(i);
        row->SetActive(false);
        platform::Destroy(row);
    }
    listParent->Rect().sizeDelta.y = 0;
}

void FriendPageBase::PlaceRow(platform::SceneObject& row) {
    const float top = static_cast<float>(rows_) * (kRowHeight + kRowGap);
    // Across the list less a margin each side, below the rows before it.
    row.Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * Theme::kGap, kRowHeight}};
    ++rows_;
    listParent->Rect().sizeDelta.y = top + kRowHeight + kRowGap;
}

void FriendPageBase::ResetNewFlag(const std::string& targetType) {
    SendRequest([targetType](Client& client,
                             auto done) { return client.ResetNewFlg(targetType, "0", std::move(done)); },
                nullptr);
}

}  // namespace morvane
