#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "ui/widgets/ImageEffect.h"

namespace morvane {

// Cross-fades from picture A (the image's own sprite unless set) to picture B by `blend` (0-1).
class ImageCrossFade : public ImageEffect {
public:
    explicit ImageCrossFade(std::string name) : ImageEffect(std::move(name), platform::Shader::CrossFade) {}

    std::shared_ptr<platform::Sprite> sourceImageA;
    std::shared_ptr<platform::Sprite> sourceImageB;
    float blend = 0;

protected:
    void UpdateMaterial(platform::Material& material) override;
};

}  // namespace morvane
