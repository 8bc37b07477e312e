/*
 * Latches the image's own sprite as picture A when none is set, then publishes both pictures, the
 * colour and the blend to the material.
 */
#include "ui/widgets/ImageCrossFade.h"

namespace morvane {

void ImageCrossFade::UpdateMaterial(platform::Material& material) {
    if (!sourceImageA) sourceImageA = GetSprite();
    // A sprite set on the image later is put back to A here, so change sourceImageA instead.
    if (GetSprite() != sourceImageA) SetSprite(sourceImageA);
    if (sourceImageA) material.SetTexture("_MainTex", sourceImageA->texture);
    if (sourceImageB) material.SetTexture("_SubTex", sourceImageB->texture);
    material.SetColor("_Color", GetColor());
    material.SetFloat("_Blend", blend);
}

}  // namespace morvane
