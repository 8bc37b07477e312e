/*
 * Passes the menu's choices on to the guide panel and the cut-in view, and runs the introductions
 * itself. Each introduction is a routine of its own with its own HonninData, so several can
 * overlap without sharing state.
 */
#include "devtools/CheckerMahjongScene.h"

#include "devtools/CheckerFxIntroHonnin.h"
#include "devtools/CheckerFxView.h"
#include "devtools/CheckerInGameMahjongMenu.h"
#include "devtools/CheckerNavigationView.h"
#include "match/ingame/HonninData.h"
#include "platform/runtime/Runtime.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {

void CheckerMahjongScene::OnFirstFrame() {
    if (SceneChanger* changer = SceneChanger::Instance()) changer->Open(false);
    if (fxView) fxView->Init();
    if (checkerInGameMahjongMenu) checkerInGameMahjongMenu->Initialize(this);
}

// Init blanks the caption and goes back to the first picture, so SetGuide(0) must follow it to
// write the number again. The picture itself may come later, when the bundle arrives.
void CheckerMahjongScene::SetMember(int memberId) {
    if (navigationView) navigationView->Init(this, memberId);
    if (fxView) fxView->SelectMember(memberId);
    if (navigationView) navigationView->SetGuide(0);
}

void CheckerMahjongScene::ShowCutIn(int cutin) {
    if (fxView) fxView->ShowCutIn(cutin);
}

void CheckerMahjongScene::ShowHonnin(int memberId) {
    auto data = std::make_shared<HonninData>(memberId);
    data->LoadResource();
    // The routine and the callback given to Show share the data, which keeps it alive until the
    // introduction has ended.
    StartRoutine(waitFxHonnin(0.1f, data));
}

platform::Routine CheckerMahjongScene::waitFxHonnin(float delay, std::shared_ptr<HonninData> data) {
    if (!templateHonnin.Valid() || !goPopUp) co_return;
    while (!data->isReady()) co_await platform::NextFrame();
    auto* intro = platform::Instantiate<CheckerFxIntroHonnin>(templateHonnin, goPopUp);
    if (!intro) co_return;
    // Counted from here and not from Show: with a delay of 0.1 s and kVoiceDelay at 0.6 s, the
    // line starts about 0.5 s after the effect appears.
    if (AudioManager* audio = AudioManager::Instance(); audio && data->voice.clip)
        audio->PlaySE(data->voice.clip, false, data->voice.volume, kVoiceDelay);
    // A tap can remove the introduction during the wait, so only this reference may be used after
    // it, not the raw pointer.
    const platform::Ref<CheckerFxIntroHonnin> shown = intro->RefAs<CheckerFxIntroHonnin>();
    co_await platform::Wait(delay);
    // The bundle goes back when the introduction ends, or now when it was stopped before it showed.
    if (CheckerFxIntroHonnin* live = shown.Get()) {
        live->Show(*data, [data] { data->UnloadResource(); });
    } else {
        data->UnloadResource();
    }
}

void CheckerMahjongScene::OnChangeScene() {
    AudioManager::PlayButtonSE();
    GetRuntime()->LoadScene("menu_cardCheck");
}

}  // namespace morvane
