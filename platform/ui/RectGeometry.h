#pragma once

#include "platform/runtime/SceneObject.h"
#include "platform/ui/UiMath.h"

namespace platform {

class Canvas;

// Where a node of the interface sits: its rect in its own space (origin at its pivot) and the map of
// that space into the space of its root canvas's outside (screen pixels for an overlay, else the world).
struct NodeGeometry {
    Rect2 rect;
    Affine world;
    // The root canvas above the node; null for a node outside every canvas (then rect is meaningless).
    Canvas* canvas = nullptr;
};

// The rect of a node given the rect of its parent, both in their own spaces.
Rect2 ChildRect(const RectData& rect, const Rect2& parentRect);
// The map of a node's space into its parent's: the pivot's place from the anchors and anchored
// position, then the local transform's position as an extra offset, its z-rotation and scale.
Affine ChildMatrix(const SceneObject& node, const Rect2& parentRect);

NodeGeometry GeometryOf(const SceneObject& node);
// Where the node's pivot sits in its parent's space (origin at the parent's pivot), its local
// transform's position included: what a parent-relative "local position" of an interface node means.
Vec3 UiLocalPosition(const SceneObject& node);
Rect2 RectOf(const SceneObject& node);
// Corners in the canvas's outer space: bottom-left, top-left, top-right, bottom-right.
void WorldCorners(const SceneObject& node, Vec3 corners[4]);
// The screen point of a point of the node's own space.
Vec2 LocalToScreenPoint(const SceneObject& node, Vec2 local);
// The point of the node's own space under a screen point (z 0 of its plane); false when the node is
// outside every canvas or its plane is not reached.
bool ScreenPointToLocalPoint(const SceneObject& node, Vec2 screen, Vec2& local);

// Sets the size along an axis (0 horizontal, 1 vertical) that the node has with its current anchors.
void SetSizeWithCurrentAnchors(SceneObject& node, int axis, float size);

}  // namespace platform
