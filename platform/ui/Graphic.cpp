/*
 * Setters that mark the geometry or material dirty only on a real change, sparing the renderer
 * needless work.
 */
#include "platform/ui/Graphic.h"

namespace platform {

void Graphic::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    SetMaterialDirty();
}

}  // namespace platform
