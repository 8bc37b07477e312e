/*
 * Turns the anchor data of nodes into rects and matrices, and carries points between a node's
 * space and the screen. GeometryOf folds ChildRect and ChildMatrix down the parent chain, and the
 * corner and point functions start from its result. Nothing is cached, so a call walks to the root
 * and sees the current anchors.
 */
#include "platform/ui/RectGeometry.h"

#include <vector>

#include "platform/ui/Canvas.h"

namespace platform {

// sizeDelta is added to the anchor span: anchors 0 to 1 in a parent 400 wide with sizeDelta -30
// give 370, and a pivot of 0.5 puts x at -185.
Rect2 ChildRect(const RectData& r, const Rect2& p) {
    const float w = (r.anchorMax.x - r.anchorMin.x) * p.width + r.sizeDelta.x;
    const float h = (r.anchorMax.y - r.anchorMin.y) * p.height + r.sizeDelta.y;
    return {-r.pivot.x * w, -r.pivot.y * h, w, h};
}

Affine ChildMatrix(const SceneObject& node, const Rect2& p) {
    const RectData& r = node.Rect();
    const Transform& t = node.LocalTransform();
    const float minX = p.x + r.anchorMin.x * p.width, maxX = p.x + r.anchorMax.x * p.width;
    const float minY = p.y + r.anchorMin.y * p.height, maxY = p.y + r.anchorMax.y * p.height;
    // The pivot lies at its fraction of the anchor box, moved by the anchored position.
    const float x = minX + r.pivot.x * (maxX - minX) + r.anchoredPosition.x;
    const float y = minY + r.pivot.y * (maxY - minY) + r.anchoredPosition.y;
    return Affine::FromTransform({x + t.position.x, y + t.position.y, t.position.z}, t.rotation, t.scale);
}

NodeGeometry GeometryOf(const SceneObject& node) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* n = &node; n; n = n->Parent()) chain.push_back(n);
    NodeGeometry g;
    // Parents come first because a node's matrix and rect need its parent's finished rect.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SceneObject* n = *it;
        // The topmost canvas sets the space; a canvas nested below it is laid out like an ordinary
        // node.
        if (!g.canvas) {
            if (auto* canvas = dynamic_cast<const Canvas*>(n)) {
                g.canvas = const_cast<Canvas*>(canvas);
                g.world = canvas->CanvasMatrix(g.world);
                g.rect = canvas->CanvasRect();
                continue;
            }
            const Transform& t = n->LocalTransform();
            g.world = g.world * Affine::FromTransform(t.position, t.rotation, t.scale);
            continue;
        }
        // The matrix must be taken before g.rect is replaced, as both lines read the parent's
        // rect.
        g.world = g.world * ChildMatrix(*n, g.rect);
        g.rect = ChildRect(n->Rect(), g.rect);
    }
    return g;
}

Rect2 RectOf(const SceneObject& node) {
    return GeometryOf(node).rect;
}

Vec3 UiLocalPosition(const SceneObject& node) {
    const SceneObject* parent = node.Parent();
    // Without a canvas above, the empty rect makes the anchors contribute nothing.
    const Rect2 p = parent && CanvasOf(*parent) ? RectOf(*parent) : Rect2{};
    const Affine m = ChildMatrix(node, p);
    return {m.m[0][3], m.m[1][3], m.m[2][3]};
}

void WorldCorners(const SceneObject& node, Vec3 corners[4]) {
    const NodeGeometry g = GeometryOf(node);
    const Rect2& r = g.rect;
    corners[0] = g.world.Apply({r.x, r.y, 0});
    corners[1] = g.world.Apply({r.x, r.YMax(), 0});
    corners[2] = g.world.Apply({r.XMax(), r.YMax(), 0});
    corners[3] = g.world.Apply({r.XMax(), r.y, 0});
}

Vec2 LocalToScreenPoint(const SceneObject& node, Vec2 local) {
    const NodeGeometry g = GeometryOf(node);
    const Vec3 outer = g.world.Apply({local.x, local.y, 0});
    return g.canvas ? g.canvas->OuterToScreen(outer) : Vec2{outer.x, outer.y};
}

bool ScreenPointToLocalPoint(const SceneObject& node, Vec2 screen, Vec2& local) {
    const NodeGeometry g = GeometryOf(node);
    Ray ray;
    if (!g.canvas || !g.canvas->ScreenRay(screen, ray)) return false;
    Affine inverse;
    // A node flattened by a zero scale has no inverse, so no local point can be given.
    if (!g.world.Inverse(inverse)) return false;
    return RayHitsPlaneZ0({inverse.Apply(ray.origin), inverse.ApplyVector(ray.direction)}, local);
}

void SetSizeWithCurrentAnchors(SceneObject& node, int axis, float size) {
    const SceneObject* parent = node.Parent();
    const Rect2 p = parent && CanvasOf(*parent) ? RectOf(*parent) : Rect2{};
    RectData& r = node.Rect();
    if (axis == 0) {
        // Solves ChildRect for sizeDelta: for a size of 260 with anchors 0.25 to 0.75 in a parent
        // 400 wide, it stores 60.
        r.sizeDelta.x = size - (r.anchorMax.x - r.anchorMin.x) * p.width;
    } else {
        r.sizeDelta.y = size - (r.anchorMax.y - r.anchorMin.y) * p.height;
    }
}

}  // namespace platform
