/*
 * Plays an entrance effect and reports its end once, whether the timer, a tap or the destruction
 * of the node comes first. Show stores the callback and starts the timer; the timer and the tap
 * both lead to End, and ended_ keeps the later routes from reporting again.
 */
#include "devtools/CheckerFxIntroHonnin.h"

#include "match/ingame/FxIntroHonnin.h"
#include "match/ingame/HonninData.h"
#include "platform//ui/Button.h"
#include "platform/runtime/Runtime.h"
#include "ui/kit/Kit.h"

namespace morvane {
namespace {

constexpr const char* kEnd = "end";

}  // namespace

platform::Template CheckerFxIntroHonnin::Standard() {
    return platform::Template([](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* intro = Kit::Root<CheckerFxIntroHonnin>(parent, "CheckerFxIntroHonnin");
        intro->effect = platform::Instantiate<FxIntroHonnin>(FxIntroHonnin::Standard(), intro);
        // A tap anywhere ends it.
        auto* stop = Kit::Root<platform::Button>(*intro, "btnStop");
        // Clear, so the button takes taps over the effect without covering it.
        stop->SetColor(platform::Color::Clear());
        Kit::OnClick(*stop, *intro, &CheckerFxIntroHonnin::OnStopHonnin);
        return intro;
    });
}

void CheckerFxIntroHonnin::Show(const HonninData& data, std::function<void()> onFinish) {
    onFinish_ = std::move(onFinish);
    if (effect) {
        HonninData shown = data;
        // Blanked in a copy, which leaves the caller's data with its voice.
        shown.voice = {};
        effect->Show(shown);
    }
    SetActive(true);
    Invoke([this] { End(); }, kShowTime, kEnd);
}

void CheckerFxIntroHonnin::OnStopHonnin() {
    CancelInvoke(kEnd);
    End();
}

void CheckerFxIntroHonnin::End() {
    if (ended_) return;
    // Set before the callback runs, so a callback that leads back here, or the destruction below,
    // cannot call it twice.
    ended_ = true;
    if (onFinish_) onFinish_();
    platform::Destroy(this);
}

void CheckerFxIntroHonnin::OnDestroyed() {
    if (!ended_) {
        ended_ = true;
        if (onFinish_) onFinish_();
    }
    SceneObject::OnDestroyed();
}

}  // namespace morvane
