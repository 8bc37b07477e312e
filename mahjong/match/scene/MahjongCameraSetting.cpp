#include "mahjong/match/scene/MahjongCameraSetting.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace morvane {

float MahjongCameraSetting::FitSize(float defaultSize, float width, float height, bool& matchHeight) {
    float aspect = height > 0 ? width / height : kReferenceAspect;
    matchHeight = aspect > kReferenceAspect;
    if (matchHeight) aspect = kReferenceAspect;
    return aspect > 0 ? defaultSize * kReferenceAspect / aspect : defaultSize;
}

platform::Vec2 MahjongCameraSetting::HoldDrag(platform::Vec2 d) {
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= kMaxDrag) return d;
    return {d.x * kMaxDrag / length, d.y * kMaxDrag / length};
}

void MahjongCameraSetting::OnFirstFrame() {
    if (camera) cameraDefaultPos_ = camera->LocalTransform().position;
    orthographicSize = default_size;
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
        if (w != screenWidth_ || h != screenHeight_) {
            screenWidth_ = w;
            screenHeight_ = h;
            bool matchHeight = false;
            orthographicSize = FitSize(default_size, w, h, matchHeight);
            if (canvas) canvas->matchWidthOrHeight = matchHeight ? 1.0f : 0.0f;
        }
    }
    if (!camera) return;
    if (!dragging) {
        const float k = std::clamp(GetRuntime()->DeltaTime() * 10.0f, 0.0f, 1.0f);
        drag = {drag.x - drag.x * k, drag.y - drag.y * k};
    }
    const float pull = std::sqrt(drag.x * drag.x + drag.y * drag.y);
    camera->orthographicSize = orthographicSize * (1 - 2 * pull / drag_ratio);
    camera->SetLocalPosition({cameraDefaultPos_.x - drag.x / drag_ratio,
                              cameraDefaultPos_.y - drag.y / drag_ratio, cameraDefaultPos_.z});
}

}  // namespace morvane
