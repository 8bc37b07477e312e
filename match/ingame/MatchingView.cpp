/*
 * Runs the matchmaking wait popup. Show resets the state, SetEntry and MachingComplete then change
 * it from outside, and OnFrame brings the spinner, waiting sound, cancel button and text into line
 * with it. The flag enableCancel ties these together: once it is cleared, the button disappears
 * and the waiting sound is no longer restarted.
 */
#include "match/ingame/MatchingView.h"

#include "core/GameData.h"
#include "core/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Option.h"

namespace morvane {

void MatchingView::Show(int gameType, OnCancel cancel) {
    Initialize(gameType);
    // Initialize leaves the count at 1 of 4, so this has to follow it for the view to open at 0 of
    // 4.
    SetEntry(0, 4);
    onCancel = std::move(cancel);
    timer = 0;
    isFinish = false;
    enableCancel = true;
    Refresh();
    if (btn_cancel) btn_cancel->SetActive(true);
    SetActive(true);
}

void MatchingView::Initialize(int gameType) {
    if (btn_cancel) {
        const bool gbt = GameData::Instance().enableGBT;
        // Each game has two neighbouring slots, the second for golden bet time: game type 2 with
        // it on gives (2 - 1) * 2 + 1 = 3. Any other type puts the button at the origin.
        platform::Vec3 at{};
        if (gameType == 1 || gameType == 2)
            at = vecCancel[static_cast<size_t>((gameType - 1) * 2 + (gbt ? 1 : 0))];
        btn_cancel->SetLocalPosition(at);
    }
    SetEntry(1, 4);
    voice_cnt = 0;
}

void MatchingView::SetEntry(int cur, int max) {
    entry_cur = cur;
    entry_max = max;
    Refresh();
}

void MatchingView::MachingComplete() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->StopSE();
        audio->PlaySE(seMachingComplete);
    }
    if (Option::Instance().vibe_active) Utility::Vibrate();
    enableCancel = false;
}

void MatchingView::OnBtnCancel() {
    // isFinish stays set until the next Show, so onCancel runs at most once per showing.
    if (!enableCancel || isFinish) return;
    isFinish = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE();
    AudioManager::PlayCancelSE();
    if (onCancel) onCancel();
}

void MatchingView::Close() {
    StopWaitingSound();
    platform::Destroy(this);
}

void MatchingView::OnDestroyed() {
    // Covers a view destroyed without Close, which would otherwise leave the waiting sound
    // playing.
    StopWaitingSound();
}

void MatchingView::StopWaitingSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopSE(seMaching);
}

std::string MatchingView::EntryText() const {
    if (entry_max <= 0) return {};
    return "<color=#" + color_bunsi + ">" + std::to_string(entry_cur) + "</color><color=#" + color_bunbo +
           "> / " + std::to_string(entry_max) + "</color>";
}

void MatchingView::OnFrame() {
    if (rotationByScript && image_indicator) {
        const platform::Runtime* runtime = GetRuntime();
        timer += runtime ? runtime->DeltaTime() : 0;
        // The angle comes from the total time: at 40 degrees per second, 1.5 seconds give -60, and
        // negative z is clockwise.
        image_indicator->SetLocalRotation({0, 0, -(rotationSpeed * timer)});
    }
    // The waiting sound starts again whenever it ends; every third start brings the member's voice.
    AudioManager* audio = AudioManager::Instance();
    if (enableCancel && audio && !audio->IsPlaying(seMaching)) {
        audio->PlaySE(seMaching);
        if (voice_cnt == 0) audio->PlayMemberVoice(voiceId);
        // The counter goes 0, 1, 2, 0, so the voice comes with the first start, the fourth and so
        // on.
        voice_cnt = (voice_cnt + 1) % 3;
    }
    if (btn_cancel && btn_cancel->ActiveSelf() != enableCancel) btn_cancel->SetActive(enableCancel);
    Refresh();
}

void MatchingView::Refresh() {
    if (!text_entry_num) return;
    std::string text = EntryText();
    // This runs every frame, so the label is touched only when the text has changed.
    if (text != text_entry_num->GetText()) text_entry_num->SetText(std::move(text));
}

}  // namespace morvane
