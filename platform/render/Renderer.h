#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace platform {

// One corner of a drawn triangle, in screen pixels (origin at the top-left, y down), with texture
// coordinates (v up), a vertex colour and a second pair of texture coordinates (the cutout's mask).
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Color color;
    float s = 0, t = 0;
};

// A clip rectangle in screen pixels; pixels outside it are not drawn.
struct ClipRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// What the frame's render step feeds: triangles with a texture, a material and an optional clip.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void BeginFrame(int width, int height, Color clear) = 0;
    // Triangles as triples of vertices. A null texture draws the vertex colours alone.
    virtual void DrawTriangles(const std::vector<DrawVertex>& vertices, const Texture* texture,
                               const Material* material, const ClipRect* clip) = 0;
    virtual void EndFrame() = 0;
};

// Draws nothing; counts what it was given, for tests of the render walk.
class NullRenderer : public Renderer {
public:
    void BeginFrame(int, int, Color) override { triangles_ = 0; }
    void DrawTriangles(const std::vector<DrawVertex>& vertices, const Texture*, const Material*,
                       const ClipRect*) override {
        triangles_ += vertices.size() / 3;
    }
    void EndFrame() override {}
    size_t TrianglesLastFrame() const { return triangles_; }

private:
    size_t triangles_ = 0;
};

// Rasterises into a texture in memory: the offscreen target of screenshots and the picture the SDL
// window shows.
class SoftwareRenderer : public Renderer {
public:
    void BeginFrame(int width, int height, Color clear) override;
    void DrawTriangles(const std::vector<DrawVertex>& vertices, const Texture* texture,
                       const Material* material, const ClipRect* clip) override;
    void EndFrame() override {}
    const Texture& Target() const { return *target_; }

    // The colour a material's shader gives for a texel and vertex colour (before blending); (s, t) is
    // where the cutout samples its mask.
    static Color Shade(const Material* material, Color texel, Color vertex, float u, float v, float s = 0,
                       float t = 0);

private:
    // Two triangles that make an axis-aligned rect with axis-aligned texture coordinates and a single
    // colour, drawn row by row; false when the pair is not one (then drawn as triangles).
    bool AxisAlignedQuad(const DrawVertex* v, const Texture* texture, const Material* material, int minX,
                         int minY, int maxX, int maxY);
    void Triangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture* texture,
                  const Material* material, int minX, int minY, int maxX, int maxY);
    std::unique_ptr<Texture> target_;
    bool frameOpaque_ = false;
    // Per pixel column of the quad being drawn: its texel column, and the tinted texel of the row.
    std::vector<int> columns_;
    std::vector<uint32_t> sources_;
};

}  // namespace platform
