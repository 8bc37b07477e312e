#pragma once

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A whole texture (or the part given by uvRect, in 0-1 texture coordinates) tinted by the colour.
class RawImage : public Graphic {
public:
    using Graphic::Graphic;

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect2 uvRect{0, 0, 1, 1};

    // Sizes the rect to the texture's pixels times the uv rect.
    void SetNativeSize();

protected:
    LayoutSizes IntrinsicLayoutSizes(int axis) const override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace platform
