/*
 * Keeps the table camera fitted to the screen and moves it with a drag. The touch callbacks only
 * store the drag and its state; Fit, run at the first frame and then every frame, turns them into
 * the camera's size and position.
 */
#include "mahjong/match/scene/MahjongCameraSetting.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Ref.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "ui/widgets/TouchInput.h"

namespace morvane {

float MahjongCameraSetting::FitSize(float defaultSize, platform::Vec2 referenceAspect, float width,
                                    float height, bool& matchHeight) {
    const float reference = referenceAspect.y > 0 ? referenceAspect.x / referenceAspect.y : 0;
    float aspect = height > 0 ? width / height : reference;
    matchHeight = aspect > reference;
    if (matchHeight) aspect = reference;
    // On 900 by 1950 the aspect is 0.4615 against 0.5625, so a default size of 1 becomes 1.21875.
    // A zero width, height or reference ends at the default size instead of a division by zero.
    return aspect > 0 ? defaultSize * reference / aspect : defaultSize;
}

platform::Vec2 MahjongCameraSetting::HoldDrag(platform::Vec2 d) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= kMaxDrag) return d;
    return {d.x * kMaxDrag / length, d.y * kMaxDrag / length};
}

platform::Vec2 MahjongCameraSetting::SpringBack(platform::Vec2 d, float deltaTime) {
    // The share is capped at 1, so a frame longer than 0.1 s ends at zero and does not swing past
    // it.
    const float k = std::clamp(deltaTime * 10.0f, 0.0f, 1.0f);
    return {d.x - d.x * k, d.y - d.y * k};
}

void MahjongCameraSetting::OnFirstFrame() {
    if (!camera) camera = dynamic_cast<platform::Camera*>(Parent());
    if (camera) camera_default_pos = camera->LocalTransform().position;
    orthographicSize = default_size;
    if (touchInput) {
        const auto self = RefAs<MahjongCameraSetting>();
        touchInput->onBeginDrag =
            platform::Guard(self, [](MahjongCameraSetting& s, platform::Vec2) { s.OnDragBegin(); });
        touchInput->onEndDrag =
            platform::Guard(self, [](MahjongCameraSetting& s, platform::Vec2) { s.OnDragEnd(); });
        touchInput->onDraging =
            platform::Guard(self, [](MahjongCameraSetting& s, platform::Vec2 d) { s.OnDragging(d); });
    }
    Fit();
}

void MahjongCameraSetting::OnFrame() {
    Fit();
}

void MahjongCameraSetting::Fit() {
    const platform::UiSystem* ui = platform::UiSystem::Of(GetRuntime());
    if (ui) {
        const auto& screen = ui->Screen();
        const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        // The size is worked out only when the screen changes; the zero start values make the
        // first real screen count as a change.
        if (w != screen_width || h != screen_height) {
            screen_width = w;
            screen_height = h;
            bool matchHeight = false;
            orthographicSize = FitSize(default_size, default_ar, w, h, matchHeight);
            if (canvas) canvas->matchWidthOrHeight = matchHeight ? 1.0f : 0.0f;
        }
    }
    if (!camera) return;
    if (!dragging) drag = SpringBack(drag, GetRuntime()->DeltaTime());
    const float pull = std::sqrt(drag.x * drag.x + drag.y * drag.y);
    // A full drag of 400 leaves 1 - 800 / 2000 = 0.6 of the size and moves the view by 400 / 2000
    // = 0.2.
    camera->orthographicSize = orthographicSize * (1 - 2 * pull / drag_ratio);
    camera->SetLocalPosition({camera_default_pos.x - drag.x / drag_ratio,
                              camera_default_pos.y - drag.y / drag_ratio, camera_default_pos.z});
}

}  // namespace morvane
