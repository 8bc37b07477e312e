#pragma once

#include "platform/runtime/Math.h"

namespace platform {

// An axis-aligned rectangle: its minimum corner and its size.
struct Rect2 {
    float x = 0, y = 0, width = 0, height = 0;

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const Rect2&, const Rect2&) = default;
};

// An affine map of 3D space (a 3x4 matrix, the last row 0 0 0 1 implied).
struct Affine {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};

    static Affine Translation(Vec3 t);
    // Position, Euler rotation in degrees (applied z, then x, then y) and scale, as a transform holds them.
    static Affine FromTransform(Vec3 position, Vec3 rotationDegrees, Vec3 scale);

    Affine operator*(const Affine& o) const;
    Vec3 Apply(Vec3 p) const;
    Vec3 ApplyVector(Vec3 v) const;
    // The inverse map; false when the map is singular (a zero scale).
    bool Inverse(Affine& out) const;
};

// A ray in some space; direction need not be unit length.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

// Where the ray meets the plane z = 0 of a space, as a point of that plane; false when it runs parallel.
bool RayHitsPlaneZ0(const Ray& ray, Vec2& hit);

}  // namespace platform
