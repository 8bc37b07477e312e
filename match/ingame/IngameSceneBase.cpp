/*
 * Tracks the running match scene and provides the dialogs that end a match after an error. The two
 * exit helpers call Exit from the dialog's OK, or at once when there is no popup manager to show
 * it.
 */
#include "match/ingame/IngameSceneBase.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "core/ScreenId.h"
#include "ui/popup/MenuPopup.h"
#include "ui/widgets/Indicator.h"

namespace morvane {

IngameSceneBase::~IngameSceneBase() {
    // An old scene may be destroyed after a new one has registered, so it clears the pointer only
    // while it is still its own.
    if (instance_ == this) instance_ = nullptr;
}

void IngameSceneBase::OnDestroyed() {
    if (instance_ == this) instance_ = nullptr;
}

void IngameSceneBase::ExitAfterFailedEnd(ClientBase::RESULTTYPE result,
                                         const std::shared_ptr<Protocol>& command) {
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups || !command) {
        Exit();
        return;
    }
    // The dialog may outlast the scene, so the callback looks the scene up again and does nothing
    // if it has gone.
    const auto self = RefAs<IngameSceneBase>();
    popups->ShowAPIErrorDialog(result, *command, [self](int) {
        if (auto* s = self.Get()) s->Exit();
    });
}

void IngameSceneBase::ExitAfterUnsentEnd() {
    if (Indicator* indicator = Indicator::Instance()) indicator->Hide();
    MenuPopup* popups = MenuPopup::Instance();
    if (!popups) {
        Exit();
        return;
    }
    const auto self = RefAs<IngameSceneBase>();
    popups->ShowDialogOK(
        "エラー", "通信エラーが発生しました。",
        [self] {
            if (auto* s = self.Get()) s->Exit();
        },
        false);
}

void IngameSceneBase::ShowReturnToTitle() {
    if (MenuPopup* popups = MenuPopup::Instance()) {
        popups->ShowDialogOK(
            "エラー", "問題が発生したためタイトルに戻ります。",
            [] {
                GameData::Instance().selectScene = ScreenId::TITLE;
                Main::LoadMenu();
            },
            false);
    }
}

}  // namespace morvane
