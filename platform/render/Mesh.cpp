#include "platform/render/Mesh.h"

namespace platform {
namespace {

Vec3 Add(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 Scale(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}

// Appends a rect face: centre, half extents along its right and up directions (seen from outside).
void AddFace(Mesh& mesh, Vec3 centre, Vec3 right, Vec3 up, const Rect2& uv) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    auto corner = [&](float sx, float sy, float u, float v) {
        mesh.vertices.push_back({Add(centre, Add(Scale(right, sx), Scale(up, sy))), u, v, Color::White()});
    };
    corner(-1, -1, uv.x, uv.y);
    corner(-1, 1, uv.x, uv.YMax());
    corner(1, 1, uv.XMax(), uv.YMax());
    corner(1, -1, uv.XMax(), uv.y);
    // Seen from outside, (bl, tl, tr) turns clockwise and its edge cross product (up x right) points
    // out of the box.
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

Mesh Mesh::Box(Vec3 size, const std::array<Rect2, 6>& faceUv) {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f, hz = size.z * 0.5f;
    Mesh mesh;
    // Right and up of each face as a viewer outside it sees them (x right, y up, looking along +z).
    AddFace(mesh, {hx, 0, 0}, {0, 0, hz}, {0, hy, 0}, faceUv[PosX]);
    AddFace(mesh, {-hx, 0, 0}, {0, 0, -hz}, {0, hy, 0}, faceUv[NegX]);
    AddFace(mesh, {0, hy, 0}, {hx, 0, 0}, {0, 0, hz}, faceUv[PosY]);
    AddFace(mesh, {0, -hy, 0}, {hx, 0, 0}, {0, 0, -hz}, faceUv[NegY]);
    AddFace(mesh, {0, 0, hz}, {-hx, 0, 0}, {0, hy, 0}, faceUv[PosZ]);
    AddFace(mesh, {0, 0, -hz}, {hx, 0, 0}, {0, hy, 0}, faceUv[NegZ]);
    return mesh;
}

Mesh Mesh::Quad(Vec2 size, Rect2 uv) {
    Mesh mesh;
    AddFace(mesh, {0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, uv);
    mesh.doubleSided = true;
    return mesh;
}

}  // namespace platform
