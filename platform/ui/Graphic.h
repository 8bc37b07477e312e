#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiMath.h"

namespace platform {

// A widget that draws and can receive the pointer. The layout pass records where it was laid out, its
// alpha after canvas groups, and whether the pointer may hit it.
class Graphic : public SceneObject, public LayoutSource {
public:
    using SceneObject::SceneObject;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c);
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m);

    // A disabled graphic is neither drawn nor hit, and keeps its settings.
    bool enabled = true;
    bool raycastTarget = true;

    // Whether the point of the graphic's own space hits it; the default is its whole rect.
    virtual bool HitsLocalPoint(Vec2 local) const { return laidRect_.Contains(local); }

    // Marks for the renderer: the geometry or colours, the material.
    void SetVerticesDirty() {
        verticesDirty_ = true;
        ++verticesVersion_;
    }
    void SetMaterialDirty() { materialDirty_ = true; }
    bool IsVerticesDirty() const { return verticesDirty_; }
    bool IsMaterialDirty() const { return materialDirty_; }
    void ClearDirty() { verticesDirty_ = materialDirty_ = false; }
    // Counts every SetVerticesDirty, for caches of derived geometry.
    unsigned VerticesVersion() const { return verticesVersion_; }

    // From the last layout pass.
    const Rect2& LaidRect() const { return laidRect_; }
    const Affine& LaidWorld() const { return laidWorld_; }
    float InheritedAlpha() const { return inheritedAlpha_; }

private:
    friend class UiSystem;
    Color color_ = Color::White();
    std::shared_ptr<Material> material_;
    bool verticesDirty_ = true;
    bool materialDirty_ = true;
    unsigned verticesVersion_ = 0;
    Rect2 laidRect_;
    Affine laidWorld_;
    float inheritedAlpha_ = 1;
};

}  // namespace platform
