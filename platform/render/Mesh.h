#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Color.h"
#include "platform/runtime/Math.h"
#include "platform/ui/UiMath.h"

namespace platform {

// A triangle mesh in an object's own space. Triangles are triples of indices; a face is in front when
// the cross product of its edges (b - a) x (c - a) points towards the viewer, and faces turned away are
// not drawn unless the mesh is double-sided.
struct Mesh {
    struct Vertex {
        Vec3 position;
        float u = 0, v = 0;
        Color color;
    };
    // The faces of a box, each with its own texture rect.
    enum Face { PosX, NegX, PosY, NegY, PosZ, NegZ };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    bool doubleSided = false;

    // A box of the size centred on the origin; each face shows its uv rect (u, v, width, height), upright
    // when seen from outside with +y (or, for the +y and -y faces, +z) up.
    static Mesh Box(Vec3 size, const std::array<Rect2, 6>& faceUv);
    // A double-sided rect of the size in the xy plane centred on the origin, facing -z.
    static Mesh Quad(Vec2 size, Rect2 uv = {0, 0, 1, 1});
};

}  // namespace platform
