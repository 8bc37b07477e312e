#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A sprite (or a plain colour when the sprite is null), optionally filled only in part.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    using Graphic::Graphic;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Which edge or corner the fill starts from (0 = left, bottom or bottom-left, counting clockwise).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    // Clamped to 0-1.
    void SetFillAmount(float amount);

    // The sprite's size in canvas units (100 sprite pixels per unit is one canvas unit per pixel).
    Vec2 NativeSize() const;
    // Sizes the rect to the native size, with the anchors drawn together at their minimum.
    void SetNativeSize();

protected:
    LayoutSizes IntrinsicLayoutSizes(int axis) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

}  // namespace platform
