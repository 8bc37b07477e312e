#pragma once

#include "ui/widgets/ImageEffect.h"

namespace morvane {

// Fades the picture towards its grey (ImageMono) or sepia (ImageSepia) version by `blend` (0-1).
class ImageFade : public ImageEffect {
public:
    using ImageEffect::ImageEffect;
    float blend = 0;

protected:
    void UpdateMaterial(platform::Material& material) override { material.SetFloat("_Blend", blend); }
};

class ImageMono : public ImageFade {
public:
    explicit ImageMono(std::string name) : ImageFade(std::move(name), platform::Shader::Monochrome) {}
};

class ImageSepia : public ImageFade {
public:
    explicit ImageSepia(std::string name) : ImageFade(std::move(name), platform::Shader::Sepia) {}
};

}  // namespace morvane
