#pragma once

#include "ui/widgets/ImageEffect.h"

namespace morvane {

// Tints the picture by hue (in turns), saturation, value and alpha, carried in the image colour.
class ImageHSV : public ImageEffect {
public:
    explicit ImageHSV(std::string name) : ImageEffect(std::move(name), platform::Shader::HueShift) {}

    float h = 0, s = 1, v = 1, a = 1;

    // Writes the four values into the image colour now.
    void UpdateColor() { SetColor({h, s, v, a}); }

protected:
    void UpdateMaterial(platform::Material&) override { UpdateColor(); }
};

}  // namespace morvane
