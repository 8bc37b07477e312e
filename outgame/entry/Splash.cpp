/*
 * Plays the opening pictures as a state machine stepped once per frame. OnFrame goes from WAIT to
 * FADE_OUT, has ShowPicture swap picture and caption at alpha 0, then goes through FADE_IN back to
 * WAIT. The fade has no progress field: Alpha reads it back from imgSplash, and SetAlpha writes
 * the new value to the picture, caption and bars.
 */
#include "outgame/entry/Splash.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/services/LocalNotification.h"

namespace morvane {

void Splash::OnFirstFrame() {
    if (LocalNotification* notifications = LocalNotification::Instance()) notifications->Initialize();
    index = 0;
    status = WAIT;
    timeNext = 0;
    ShowPicture();
}

void Splash::ShowPicture() {
    if (index >= spSplashs.size()) return;
    if (imgSplash) imgSplash->SetSprite(spSplashs[index].sprite);
    if (txtSplash) txtSplash->SetText(spSplashs[index].caption);
}

float Splash::Alpha() const {
    return imgSplash ? imgSplash->GetColor().a : 1;
}

void Splash::SetAlpha(float alpha) {
    for (platform::Graphic* graphic :
         std::initializer_list<platform::Graphic*>{imgSplash, txtSplash, imgPaddingTop, imgPaddingBottom}) {
        if (graphic) graphic->SetAlpha(alpha);
    }
}

void Splash::OnFrame() {
    const float dt = GetRuntime()->DeltaTime();
    switch (status) {
        case WAIT:
            timeNext += dt;
            if (timeNext >= kHold) status = FADE_OUT;
            break;
        case FADE_OUT: {
            // The clamp makes the fade land on exactly 0, which ends it: with dt 0.25, alpha goes
            // 1, 0.5, 0.
            const float alpha = std::clamp(Alpha() - kFadeRate * dt, 0.0f, 1.0f);
            SetAlpha(alpha);
            if (alpha > 0) break;
            ++index;
            if (index >= spSplashs.size()) {
                // NONE makes later frames do nothing, so the scene load is requested only once.
                status = NONE;
                GetRuntime()->LoadScene("menu");
                break;
            }
            ShowPicture();
            status = FADE_IN;
            break;
        }
        case FADE_IN: {
            const float alpha = std::clamp(Alpha() + kFadeRate * dt, 0.0f, 1.0f);
            SetAlpha(alpha);
            if (alpha < 1) break;
            status = WAIT;
            timeNext = 0;
            break;
        }
        case NONE:
            break;
    }
}

}  // namespace morvane
