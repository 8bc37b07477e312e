/*
 * Plays the win effect and reports its end through a stored callback. ShowWinAnimation starts the
 * clip, the clip's last event comes back through OnAnimationEvent, and EndWinAnim hides the mark
 * and passes control on. BuildAnimator supplies the state and event names this chain relies on.
 */
#include "outgame/events/HighAndLowWinAnimation.h"

#include <memory>

#include "ui/audio/AudioManager.h"

namespace morvane {
namespace {

constexpr const char* kWin = "hl_win";

}  // namespace

void HighAndLowWinAnimation::ShowWinAnimation(std::function<void()> finish) {
    onFinish = std::move(finish);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("mv_win");
    if (goWin) goWin->SetActive(true);
    // Without a clip no end event would come, so the win ends at once and the caller still
    // continues.
    if (!animator || !animator->Play(kWin)) EndWinAnim();
}

void HighAndLowWinAnimation::EndWinAnim() {
    if (goWin) goWin->SetActive(false);
    // Taken out before the call, so a second end event finds nothing to run and the callback may
    // start another win.
    const std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish();
}

void HighAndLowWinAnimation::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == kEndEvent) EndWinAnim();
}

platform::Animator* HighAndLowWinAnimation::BuildAnimator(HighAndLowWinAnimation& win) {
    auto* animator = win.AddChild<platform::Animator>("Animator");
    auto rest = std::make_shared<platform::AnimationClip>("hl_win_rest", 0.0f);
    // The mark bounds in, holds, and the end hides it.
    auto clip = std::make_shared<platform::AnimationClip>(kWin, 1.2f);
    clip->Scale("Win",
                {{0, {0.2f, 0.2f, 1}}, {0.2f, {1.25f, 1.25f, 1}}, {0.35f, {1, 1, 1}}, {1.2f, {1, 1, 1}}});
    clip->AddEvent(1.2f, kEndEvent);
    animator->AddState("hl_win_rest", rest);
    animator->AddState(kWin, clip);
    win.animator = animator;
    return animator;
}

}  // namespace morvane
