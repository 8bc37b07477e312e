#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"
#include "platform/runtime/SceneObject.h"

namespace platform {
class RawImage;
}

namespace morvane {

// A row of a list whose banner picture comes from the web (gacha lines, exchange events, shop
// banners). The picture stays hidden until it arrives.
class BannerItem : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    // The picture's address; empty for a row without one.
    virtual std::string BannerUrl() const = 0;
    // Shows a downloaded picture (ignored for none) in opaque white.
    virtual void SetImage(std::shared_ptr<platform::Texture> texture);

    platform::RawImage* imgBanner = nullptr;
};

}  // namespace morvane
