/*
 * Show and Hide mostly record what is wanted, and OnFrame brings the mask and spinner in line with
 * `show` on each frame. While `delay` counts down only the mask is active; after that both colours
 * ease toward their targets. The cancel button runs beside this on a tagged delayed call, which
 * Hide and CancelButtonInteractable(false) withdraw. A tap on it ends in OnCancel, which tells the
 * caller and then hides everything.
 */
#include "ui/widgets/Indicator.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/SceneChanger.h"

namespace morvane {
namespace {

constexpr const char* kCancelTag = "IndicatorCancelButton";

platform::Color Toward(const platform::Color& from, const platform::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace

void Indicator::Show(float showDelay) {
    show = true;
    // Both colours restart from clear, so showing the overlay again fades in afresh.
    if (mask) mask->SetColor(platform::Color::Clear());
    if (indicator) indicator->SetColor(platform::Color::Clear());
    delay = showDelay;
}

void Indicator::ShowWithCancel(float showDelay, std::function<void()> cancel) {
    Show(showDelay);
    onCancel = std::move(cancel);
    if (btnCancel) btnCancel->SetInteractable(true);
    // The button's wait includes the show delay: with a delay of 0.5 it appears after 5.5 s.
    Invoke([this] { ShowCancelButton(); }, showDelay + kCancelButtonDelay, kCancelTag);
}

void Indicator::ShowCancelButton() {
    if (btnCancel) btnCancel->SetActive(true);
}

void Indicator::Hide() {
    // A call still pending would bring the button up after the overlay has gone.
    CancelInvoke(kCancelTag);
    if (btnCancel) btnCancel->SetActive(false);
    show = false;
}

void Indicator::CancelButtonInteractable(bool interactable) {
    if (btnCancel) btnCancel->SetInteractable(interactable);
    // Disabling before the button has appeared keeps it from appearing at all; enabling it later
    // does not schedule it again.
    if (!interactable) CancelInvoke(kCancelTag);
}

void Indicator::OnCancel() {
    AudioManager::PlayCancelSE();
    if (onCancel) {
        // Runs a copy, so the callback may replace onCancel without destroying the function being
        // executed.
        auto cancel = onCancel;
        cancel();
    }
    Hide();
}

void Indicator::OnFrame() {
    if (!show) {
        delay = 0;
        if (mask) mask->SetActive(false);
        if (indicator) indicator->SetActive(false);
        return;
    }
    if (mask) mask->SetActive(true);
    const float dt = GetRuntime()->DeltaTime();
    delay -= dt;
    if (delay > 0) return;
    delay = 0;
    // At 60 frames per second t is 10 / 60, a sixth of the remaining way per frame. The clamp
    // keeps a frame longer than 0.1 s from overshooting the target.
    const float t = std::clamp(10.0f * dt, 0.0f, 1.0f);
    if (mask) mask->SetColor(Toward(mask->GetColor(), color_mask, t));
    if (indicator) {
        indicator->SetColor(Toward(indicator->GetColor(), platform::Color::White(), t));
        indicator->SetActive(true);
    }
}

platform::Template Indicator::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* overlay = parent.AddChild<Indicator>("Indicator");
        overlay->Rect() = SceneChanger::kFullScreen;
        auto* blocker = overlay->AddChild<platform::Image>("Mask");
        blocker->Rect() = SceneChanger::kFullScreen;
        auto* spinner = overlay->AddChild<platform::Image>("Spinner");
        spinner->Rect().sizeDelta = {160, 160};
        // The spinner takes no touches, which leaves them to the blocker.
        spinner->raycastTarget = false;
        auto* cancel = overlay->AddChild<platform::Button>("Cancel");
        cancel->Rect() = {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {400, 120}};
        auto* label = cancel->AddChild<platform::Text>("Label", "キャンセル");
        label->Rect() = SceneChanger::kFullScreen;
        label->raycastTarget = false;
        cancel->onClick.AddListener(
            platform::Guard(overlay->RefAs<Indicator>(), [](Indicator& i) { i.OnCancel(); }));
        overlay->mask = blocker;
        overlay->indicator = spinner;
        overlay->btnCancel = cancel;
        return overlay;
    });
}

}  // namespace morvane
