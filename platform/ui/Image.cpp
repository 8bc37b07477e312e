/*
 * Keeps a picture's sprite and fill amount, marking the graphic dirty when they change, and
 * derives both its native size and its preferred layout size from the sprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace platform {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
    SetMaterialDirty();
}

void Image::SetFillAmount(float amount) {
    const float clamped = std::clamp(amount, 0.0f, 1.0f);
    if (clamped == fillAmount_) return;
    fillAmount_ = clamped;
    SetVerticesDirty();
}

Vec2 Image::NativeSize() const {
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
    // 200 pixels at 50 pixels per unit give k = 2 and 400 canvas units.
    const float k = 100.0f / sprite_->pixelsPerUnit;
    return {sprite_->Width() * k, sprite_->Height() * k};
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectData& r = Rect();
    // With the anchors together, sizeDelta is the whole size, not a difference from the parent's.
    r.anchorMax = r.anchorMin;
    r.sizeDelta = NativeSize();
    SetVerticesDirty();
}

LayoutSizes Image::IntrinsicLayoutSizes(int axis) const {
    if (!sprite_) return {0, 0, -1};
    const Vec2 size = NativeSize();
    return {0, axis == 0 ? size.x : size.y, -1};
}

}  // namespace platform
