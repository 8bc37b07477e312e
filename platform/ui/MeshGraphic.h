#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

// One corner of a quad: a position in the graphic's own space, a colour and four texture floats (the
// usual u, v and two more the material may read).
struct MeshVertex {
    Vec3 position;
    Color color;
    std::array<float, 4> uv{0, 0, 0, 0};
};
// Corners in the order bottom-left, top-left, top-right, bottom-right.
using MeshQuad = std::array<MeshVertex, 4>;

// A graphic whose geometry is a list of quads built by code (numbers drawn from digit pictures, tiles
// whose texture coordinates change at run time). Subclasses fill the quads in PopulateMesh; it runs
// again after SetVerticesDirty, when the mesh is next asked for.
class MeshGraphic : public Graphic {
public:
    using Graphic::Graphic;

    const std::shared_ptr<Texture>& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture);

    // The current quads, rebuilt first when marked dirty since the last build.
    const std::vector<MeshQuad>& Mesh();
    // Quads for the default PopulateMesh.
    void SetQuads(std::vector<MeshQuad> quads);

protected:
    virtual void PopulateMesh(std::vector<MeshQuad>& quads);

private:
    std::shared_ptr<Texture> mainTexture_;
    std::vector<MeshQuad> source_;
    std::vector<MeshQuad> mesh_;
    bool built_ = false;
    unsigned builtVersion_ = 0;
};

}  // namespace platform
