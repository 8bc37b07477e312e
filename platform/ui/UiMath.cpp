/*
 * Builds, combines, applies and inverts the affine maps that place interface nodes in space, and
 * finds where a ray crosses the plane z = 0. For hit testing, a ray is carried into a node's own
 * space with the inverse map, and there the node's surface is that plane.
 */
#include "platform/ui/UiMath.h"

#include <cmath>

namespace platform {

Affine Affine::Translation(Vec3 t) {
    Affine a;
    a.m[0][3] = t.x;
    a.m[1][3] = t.y;
    a.m[2][3] = t.z;
    return a;
}

Affine Affine::FromTransform(Vec3 p, Vec3 r, Vec3 s) {
    constexpr float kRad = 3.14159265358979f / 180.0f;
    Affine a;
    // Without rotation no sine or cosine is needed, and the result is exact.
    if (r.x == 0 && r.y == 0 && r.z == 0) {
        a.m[0][0] = s.x;
        a.m[1][1] = s.y;
        a.m[2][2] = s.z;
    } else if (r.x == 0 && r.y == 0) {
        // The common case of interface nodes: a rotation about z only.
        const float c = std::cos(r.z * kRad), sn = std::sin(r.z * kRad);
        // Scale acts before rotation. With r.z = 90 and s = (2, 1, 1), the point (1, 0, 0) becomes
        // (2, 0, 0) and then (0, 2, 0).
        a.m[0][0] = c * s.x;
        a.m[0][1] = -sn * s.y;
        a.m[1][0] = sn * s.x;
        a.m[1][1] = c * s.y;
        a.m[2][2] = s.z;
    } else {
        const float cx = std::cos(r.x * kRad), sx = std::sin(r.x * kRad);
        const float cy = std::cos(r.y * kRad), sy = std::sin(r.y * kRad);
        const float cz = std::cos(r.z * kRad), sz = std::sin(r.z * kRad);
        // R = Ry * Rx * Rz
        const float rot[3][3] = {
            {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
            {cx * sz, cx * cz, -sx},
            {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
        };
        const float sc[3] = {s.x, s.y, s.z};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) a.m[i][j] = rot[i][j] * sc[j];
        }
    }
    a.m[0][3] = p.x;
    a.m[1][3] = p.y;
    a.m[2][3] = p.z;
    return a;
}

// The product applies o first and then this map, so a child's world map is parent * child.
Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vec3 Affine::Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves the translation out, since a direction does not change when the space is moved.
Vec3 Affine::ApplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

bool Affine::Inverse(Affine& out) const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // On failure out keeps its old content.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    float r[3][3] = {
        {(e * i - f * h) * inv, (c * h - b * i) * inv, (b * f - c * e) * inv},
        {(f * g - d * i) * inv, (a * i - c * g) * inv, (c * d - a * f) * inv},
        {(d * h - e * g) * inv, (b * g - a * h) * inv, (a * e - b * d) * inv},
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) out.m[row][col] = r[row][col];
        // Undoes the translation in the inverted axes: a scale of 2 with an offset of 6 inverts to
        // 0.5 and -3. Since m is still read here, out must not be this same map.
        out.m[row][3] = -(r[row][0] * m[0][3] + r[row][1] * m[1][3] + r[row][2] * m[2][3]);
    }
    return true;
}

bool RayHitsPlaneZ0(const Ray& ray, Vec2& hit) {
    if (std::fabs(ray.direction.z) < 1e-9f) {
        // A parallel ray lying in the plane counts as a hit at its origin.
        if (std::fabs(ray.origin.z) > 1e-6f) return false;
        hit = {ray.origin.x, ray.origin.y};
        return true;
    }
    // A negative t is accepted too, so a plane behind the origin is hit. An origin z of -10 and a
    // direction z of 2 give t = 5.
    const float t = -ray.origin.z / ray.direction.z;
    hit = {ray.origin.x + ray.direction.x * t, ray.origin.y + ray.direction.y * t};
    return true;
}

}  // namespace platform
