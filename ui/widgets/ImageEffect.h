#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace morvane {

// The base of the picture effects: an image drawn through a material of one shader, whose parameters
// the effect publishes after every frame's hooks (so an animation that drives the public fields in
// this frame shows in this frame). An image given no material gets its own of the effect's shader.
class ImageEffect : public platform::Image {
public:
    ImageEffect(std::string name, platform::Shader shader) : Image(std::move(name)), shader_(shader) {}

    // The material the effect writes to (created on first use when the image has none).
    platform::Material& EffectMaterial();

protected:
    void OnLateFrame() override;
    // Writes the parameters into the drawing material.
    virtual void UpdateMaterial(platform::Material& material) = 0;

private:
    platform::Shader shader_;
};

}  // namespace morvane
