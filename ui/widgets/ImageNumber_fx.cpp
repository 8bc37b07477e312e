/*
 * Elapsed frame time sets the scale and alpha of the pop, and the frame that reaches the limit
 * hides the number and zeroes the clock.
 */
#include "ui/widgets/ImageNumber_fx.h"

#include "platform/runtime/Runtime.h"

namespace morvane {

namespace {
constexpr float kPopSeconds = 0.3f;
}

void ImageNumber_fx::Play() {
    anime_scale = 1;
    anime_alpha = 0;
    visible(true);
    SetActive(true);
}

void ImageNumber_fx::OnFrame() {
    if (visible()) {
        anime_time += GetRuntime()->DeltaTime();
        if (anime_time < kPopSeconds) {
            anime_scale = 1 + 3 * anime_time;
            // The factor is about 1 / 0.3, so alpha falls from 1 to 0: at 0.1 s it is 0.67.
            anime_alpha = (kPopSeconds - anime_time) * 3.3333f;
        } else {
            visible(false);
        }
    }
    if (!visible()) {
        anime_scale = 1;
        anime_alpha = 0;
        anime_time = 0;
    }
    SetVerticesDirty();
}

}  // namespace morvane
