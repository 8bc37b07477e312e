#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/runtime/SceneObject.h"

namespace platform {

// A 3D object of the scene (a tile, a card): its own mesh, drawn with a material through the camera at
// its place in the world. The texture is the material's "_MainTex". A material with the projected
// shadow shader and a "_ProjectMatrix" flattens the mesh onto the shadow plane first.
class MeshObject : public SceneObject {
public:
    using SceneObject::SceneObject;

    // The object's own copy, so changing its texture coordinates touches no other object.
    Mesh mesh;
    std::shared_ptr<Material> material;
    // Drawn in this order, higher in front; objects of one order are drawn far to near.
    int sortingOrder = 0;
    bool enabled = true;
};

}  // namespace platform
