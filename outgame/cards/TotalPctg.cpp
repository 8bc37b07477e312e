/*
 * Draws a deck bonus and slides it to a new target. SetTarget stores the target and restarts the
 * clock, OnFrame moves the shown number until the two are equal, and both draw through SetValue,
 * which picks the colour and the crown.
 */
#include "outgame/cards/TotalPctg.h"

#include "platform/runtime/Runtime.h"
#include "platform/text/Format.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void TotalPctg::Initialize() {
    if (txt) txt->SetActive(false);
    if (crown) crown->SetActive(false);
}

void TotalPctg::SetValue(float value) {
    const platform::Color colour = value >= kOver ? over : normal;
    if (txt) {
        txt->SetText(platform::Format(signInText ? "{0:F1}%" : "{0:F1}", value));
        txt->SetColor(colour);
        txt->SetActive(true);
    }
    if (percent) percent->SetColor(colour);
    if (!crown) return;
    const bool wasShown = crown->ActiveSelf();
    const bool shown = value >= kCrown;
    crown->SetActive(shown);
    if (shown && !wasShown) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySE("SFX_31");
    }
}

void TotalPctg::SetTarget(float value, bool isChange) {
    new_totalPctg = value;
    if (!isChange) old_totalPctg = value;
    SetValue(old_totalPctg);
    time = 0;
}

void TotalPctg::OnFrame() {
    if (old_totalPctg == new_totalPctg) return;
    time += GetRuntime()->DeltaTime();
    if (time < defTime) {
        // Each step takes a share of the remaining gap, not of the first one. From 0 to 900 with
        // frames of 0.12 s: 360, then 792, then the branch below sets 900 exactly, which ends the
        // animation.
        old_totalPctg += time * (new_totalPctg - old_totalPctg) / defTime;
    } else {
        old_totalPctg = new_totalPctg;
        time = 0;
    }
    SetValue(old_totalPctg);
}

}  // namespace morvane
