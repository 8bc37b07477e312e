/*
 * Sizes an orthographic camera and picks the canvas scaling axis from the screen's shape. The
 * first frame falls back to a parent camera when none is set, takes the camera's size as the
 * starting value and then applies the layout.
 */
#include "ui/widgets/CameraSetting.h"

#include "platform/runtime/Runtime.h"
#include "platform/ui/UiSystem.h"

namespace morvane {

namespace {
constexpr float kDesignAspect = 9.0f / 16.0f;
}

void CameraSetting::OnFirstFrame() {
    if (!camera) {
        if (auto* parentCamera = dynamic_cast<platform::Camera*>(Parent())) {
            camera = parentCamera->RefAs<platform::Camera>();
        }
    }
    if (camera) orthographicSize = camera->orthographicSize;
    UpdateLayout();
}

void CameraSetting::UpdateLayout() {
    const platform::UiSystem* ui = platform::UiSystem::Of(GetRuntime());
    if (ui) {
        const float w = static_cast<float>(ui->Screen().width), h = static_cast<float>(ui->Screen().height);
        if ((w != screen_width || h != screen_height) && h > 0) {
            screen_width = w;
            screen_height = h;
            float aspect = w / h;
            const bool wider = aspect > kDesignAspect;
            // Screens wider than 9:16 keep the size of a 9:16 screen; narrower ones get a larger
            // view, so its width stays the same: at 9:20 the size is 1.25 times that at 9:16.
            if (wider) aspect = kDesignAspect;
            if (platform::Canvas* c = canvas.Get()) c->matchWidthOrHeight = wider ? 1.0f : 0.0f;
            orthographicSize = default_size * (default_ar.x / default_ar.y) / aspect;
        }
    }
    if (platform::Camera* c = camera.Get()) c->orthographicSize = orthographicSize;
}

}  // namespace morvane
