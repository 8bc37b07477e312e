/*
 * Fits four bars into the margins between a frame and its canvas. UpdateMask runs each frame from
 * the second on but touches the bars only when the canvas or frame size has changed, and Bar then
 * sizes or hides one bar and its mask.
 */
#include "ui/widgets/common_outside.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"

namespace morvane {

void common_outside::OnCreate() {
    if (placeholder) platform::Destroy(placeholder);
    placeholder = nullptr;
}

void common_outside::OnFrame() {
    // The first frame only finds the rects; the bars follow from the next one.
    if (firstFrame) {
        firstFrame = false;
        return;
    }
    UpdateMask();
}

void common_outside::UpdateMask() {
    const platform::Canvas* canvas = platform::CanvasOf(*this);
    // Returning before the sizes are stored means the bars are still laid out once all four are
    // set.
    if (!canvas || !top || !bottom || !left || !right) return;
    const platform::Rect2 c = canvas->CanvasRect(), f = platform::RectOf(*this);
    if (c.width == canvasWidth && c.height == canvasHeight && f.width == frameWidth &&
        f.height == frameHeight) {
        return;
    }
    canvasWidth = c.width, canvasHeight = c.height, frameWidth = f.width, frameHeight = f.height;
    // A 1080 x 1920 canvas with a 1080 x 1386 frame gives 267 and 0: the top and bottom bars show,
    // the left and right ones are hidden.
    const float vertical = (canvasHeight - frameHeight) / 2, horizontal = (canvasWidth - frameWidth) / 2;
    Bar(top, maskTop, vertical > 0, {frameWidth, vertical}, {0, vertical});
    Bar(bottom, maskBottom, vertical > 0, {frameWidth, vertical}, {0, -vertical});
    Bar(left, maskLeft, horizontal > 0, {horizontal, frameHeight}, {-horizontal, 0});
    Bar(right, maskRight, horizontal > 0, {horizontal, frameHeight}, {horizontal, 0});
}

void common_outside::Bar(platform::SceneObject* bar, platform::SpriteRenderer* mask, bool shown,
                         platform::Vec2 size, platform::Vec2 offset) {
    bar->SetActive(shown);
    if (!shown) return;
    platform::SetSizeWithCurrentAnchors(*bar, 0, size.x);
    platform::SetSizeWithCurrentAnchors(*bar, 1, size.y);
    if (!mask) return;
    const bool simple = mask->drawMode == platform::SpriteRenderer::DrawMode::Simple;
    if (simple && !mask->sprite) return;
    mask->SetLocalPosition({offset.x / 2, offset.y / 2, 0});
    if (simple) {
        const platform::Sprite& s = *mask->sprite;
        // A sprite 100 pixels wide at 100 pixels per unit is 1 unit wide, so a bar 267 wide needs
        // a scale of 267.
        mask->SetLocalScale({s.pixelsPerUnit * size.x / s.Width(), s.pixelsPerUnit * size.y / s.Height(), 1});
    } else {
        // The mask's own scale is divided out: a bar 1080 wide at scale 2 gets size 540.
        const platform::Vec3 scale = mask->LocalTransform().scale;
        mask->size = {size.x / scale.x, size.y / scale.y};
    }
}

}  // namespace morvane
