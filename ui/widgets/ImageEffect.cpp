/*
 * Gives the image a material if it has none, then has the subclass write its parameters and marks
 * the material dirty.
 */
#include "ui/widgets/ImageEffect.h"

namespace morvane {

platform::Material& ImageEffect::EffectMaterial() {
    if (!GetMaterial()) SetMaterial(std::make_shared<platform::Material>(shader_));
    return *GetMaterial();
}

void ImageEffect::OnLateFrame() {
    UpdateMaterial(EffectMaterial());
    SetMaterialDirty();
}

}  // namespace morvane
