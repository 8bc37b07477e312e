#include "outgame/events/BingoLineAnimation.h"

#include <memory>

namespace morvane {
namespace {

constexpr const char* kStart = "line_start";
constexpr const char* kNew = "line_bingo_new";
constexpr const char* kStay = "line_bingo_stay";
constexpr const char* kParameter = "line_new";
constexpr float kRest = 0.6f;

}  // namespace

void BingoLineAnimation::ShowAnimation(bool isNew, std::function<void()> finish) {
    onFinish = std::move(finish);
    if (!animator) return;
    animator->SetBool(kParameter, isNew);
    // A line already on screen starts over as well.
    animator->Rebind();
}

void BingoLineAnimation::EndLineAnimation() {
    if (onFinish) onFinish();
}

void BingoLineAnimation::OnAnimationEvent(const platform::AnimationEvent& e) {
    if (e.function == kEndEvent) EndLineAnimation();
}

platform::Animator* BingoLineAnimation::BuildAnimator(BingoLineAnimation& line) {
    auto* animator = line.AddChild<platform::Animator>("Animator");
    // Covered by another popup and shown again, the line stays as it was.
    animator->keepAnimatorStateOnDisable = true;
    // The bar waits unseen for the parameter, which is set before the line is shown.
    auto start = std::make_shared<platform::AnimationClip>(kStart, 0.0f);
    start->Alpha("Bar", {{0, 0}});
    // A new line flashes three times and settles; an older one fades in.
    auto fresh = std::make_shared<platform::AnimationClip>(kNew, 1.2f);
    // The bar settles half seen, so that the numbers under it stay readable.
    fresh->Alpha("Bar", {{0, 0}, {0.2f, 1}, {0.4f, 0.2f}, {0.6f, 1}, {0.8f, 0.2f}, {1.0f, 1}, {1.2f, kRest}});
    fresh->Scale("Bar",
                 {{0, {1, 1, 1}}, {0.2f, {1.05f, 1.6f, 1}}, {1.0f, {1.05f, 1.6f, 1}}, {1.2f, {1, 1, 1}}});
    fresh->AddEvent(1.2f, kEndEvent);
    auto stay = std::make_shared<platform::AnimationClip>(kStay, 0.3f);
    stay->Alpha("Bar", {{0, 0}, {0.3f, kRest}});
    stay->AddEvent(0.3f, kEndEvent);
    animator->AddState(kStart, start);
    animator->AddState(kNew, fresh);
    animator->AddState(kStay, stay);
    using Mode = platform::Animator::ConditionMode;
    animator->AddTransition({kStart, kNew, {{kParameter, Mode::If, 0}}});
    animator->AddTransition({kStart, kStay, {{kParameter, Mode::IfNot, 0}}});
    line.animator = animator;
    return animator;
}

}  // namespace morvane
