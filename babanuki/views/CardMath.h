#pragma once

#include <cmath>

#include "platform/runtime/Math.h"

namespace morvane::babanuki {

// The card table lies in the xy plane seen along +z; every card turn on the table is about z, so a pose
// is a position, an angle about z (degrees) and a uniform scale.
using platform::Vec3;

struct Pose {
    Vec3 position;
    float rotation = 0;
    float scale = 1;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline float Clamp01(float t) {
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}
// The vector turned by deg degrees about z.
inline Vec3 RotateZ(Vec3 v, float deg) {
    const float r = deg * 3.14159265f / 180.0f;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// Interpolates angles the short way round.
inline float LerpAngle(float a, float b, float t) {
    float d = std::fmod(b - a, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return a + d * t;
}

}  // namespace morvane::babanuki
