/*
 * Shows a texture, or the part uvRect selects, and derives its natural size from that part.
 */
#include "platform/ui/RawImage.h"

namespace platform {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectData& r = Rect();
    // With both anchors at one point, sizeDelta is the full size, not an addition to the parent's.
    r.anchorMax = r.anchorMin;
    r.sizeDelta = {texture_->Width() * uvRect.width, texture_->Height() * uvRect.height};
    SetVerticesDirty();
}

LayoutSizes RawImage::IntrinsicLayoutSizes(int axis) const {
    if (!texture_) return {0, 0, -1};
    return {0, axis == 0 ? texture_->Width() * uvRect.width : texture_->Height() * uvRect.height, -1};
}

}  // namespace platform
