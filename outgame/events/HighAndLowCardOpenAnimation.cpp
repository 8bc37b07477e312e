/*
 * Turns the event's card over and back and tells the caller when a turn has ended. Starting a turn
 * stores the callback and plays a clip; the event at the clip's end leads to Finish, which runs
 * the callback. Because there is one callback slot, a turn started during another replaces the
 * callback still waiting.
 */
#include "outgame/events/HighAndLowCardOpenAnimation.h"

#include <memory>
#include <string>

namespace morvane {
namespace {

constexpr const char* kIdle = "hl_card_idle";
constexpr const char* kOpen = "hl_card_open";
constexpr const char* kClose = "hl_card_in";
constexpr float kTurn = 0.5f;

// A turn: the card narrows to an edge, changes its face and widens again.
std::shared_ptr<platform::AnimationClip> Turn(const char* name, bool toFace, const char* endEvent) {
    auto clip = std::make_shared<platform::AnimationClip>(name, kTurn);
    // The width is 0 at 0.25 s, the moment the two sides are swapped below, so the change isn't
    // seen.
    clip->Scale("", {{0, {1, 1, 1}}, {kTurn / 2, {0, 1, 1}}, {kTurn, {1, 1, 1}}});
    clip->Active("Face", {{0, !toFace}, {kTurn / 2, toFace}});
    clip->Active("Back", {{0, toFace}, {kTurn / 2, !toFace}});
    clip->AddEvent(kTurn, endEvent);
    return clip;
}

}  // namespace

void HighAndLowCardOpenAnimation::OpenCardAnimation(std::function<void()> finish) {
    onFinish = std::move(finish);
    // Without a playable clip no end event would come, and the popup waiting for it would stand
    // still.
    if (!animator || !animator->Play(kOpen)) Finish();
}

void HighAndLowCardOpenAnimation::CloseCardAnimation(std::function<void()> finish) {
    onFinish = std::move(finish);
    if (!animator || !animator->Play(kClose)) Finish();
}

void HighAndLowCardOpenAnimation::OpenedCard() {
    Finish();
}

void HighAndLowCardOpenAnimation::ClosedCard() {
    Finish();
}

void HighAndLowCardOpenAnimation::Finish() {
    // The slot is emptied before the call, since the callback may start the next turn and store
    // its own callback there.
    const std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) finish();
}

void HighAndLowCardOpenAnimation::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == "OpenedCard") OpenedCard();
    if (e.function == "ClosedCard") ClosedCard();
}

platform::Animator* HighAndLowCardOpenAnimation::BuildAnimator(HighAndLowCardOpenAnimation& card) {
    auto* animator = card.AddChild<platform::Animator>("Animator");
    // Covered by a dialog and shown again, the card keeps the face it shows.
    animator->keepAnimatorStateOnDisable = true;
    auto idle = std::make_shared<platform::AnimationClip>(kIdle, 0.0f);
    idle->Active("Face", {{0, false}});
    idle->Active("Back", {{0, true}});
    animator->AddState(kIdle, idle);
    animator->AddState(kOpen, Turn(kOpen, true, "OpenedCard"));
    animator->AddState(kClose, Turn(kClose, false, "ClosedCard"));
    card.animator = animator;
    return animator;
}

}  // namespace morvane
