/*
 * Keeps quads set by code and rebuilds the mesh lazily, when Mesh finds that the vertices version
 * has moved.
 */
#include "platform/ui/MeshGraphic.h"

namespace platform {

void MeshGraphic::SetMainTexture(std::shared_ptr<Texture> texture) {
    if (texture == mainTexture_) return;
    mainTexture_ = std::move(texture);
    SetMaterialDirty();
}

void MeshGraphic::SetQuads(std::vector<MeshQuad> quads) {
    source_ = std::move(quads);
    SetVerticesDirty();
}

void MeshGraphic::PopulateMesh(std::vector<MeshQuad>& quads) {
    quads = source_;
}

const std::vector<MeshQuad>& MeshGraphic::Mesh() {
    // The flag forces the first build even if the version still equals the initial 0.
    if (!built_ || builtVersion_ != VerticesVersion()) {
        mesh_.clear();
        PopulateMesh(mesh_);
        built_ = true;
        builtVersion_ = VerticesVersion();
    }
    return mesh_;
}

}  // namespace platform
