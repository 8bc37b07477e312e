/*
 * Draws one frame of the scene and its user interface through the renderer. Render walks the
 * object tree, gathering meshes, sprites, cameras and canvases, turns the matrix of each visible
 * item into one that lands in frame pixels, sorts the items back to front and draws them; overlay
 * canvases follow on top. DrawVertex carries no depth, so draw order alone decides what covers
 * what. Geometry is built in the shared scratch_ buffer and passed to Emit, which gathers it in
 * batch_ until the texture, material or clip changes; Flush then hands the batch to the renderer.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/MeshObject.h"
#include "platform/render/SpriteGeometry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

// Covers the linear 3x3 part only, since the translation in column 3 cannot mirror anything.
// DrawMesh uses just the sign: negative means the map reverses the winding of triangles.
float Determinant(const Affine& a) {
    const auto& m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// Alpha is straight, so a fade scales a alone and leaves r, g and b as they are.
Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// The pixel box covered by a node's rect, as a clip, cut by the clip above.
ClipRect ClipOf(const Rect2& rect, const Affine& map, const ClipRect* parent) {
    // The box starts inside out, so the first corner sets all four sides. All four corners are
    // mapped because a rotated rect has its extremes at different ones; the clip is then the
    // upright box around it.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec3 p : {Vec3{rect.x, rect.y, 0}, Vec3{rect.x, rect.YMax(), 0},
                         Vec3{rect.XMax(), rect.YMax(), 0}, Vec3{rect.XMax(), rect.y, 0}}) {
        const Vec3 f = map.Apply(p);
        x0 = std::min(x0, f.x);
        y0 = std::min(y0, f.y);
        x1 = std::max(x1, f.x);
        y1 = std::max(y1, f.y);
    }
    // A pixel is inside when its centre is.
    int left = static_cast<int>(std::lround(x0)), top = static_cast<int>(std::lround(y0));
    // Example: x from 10.4 to 20.6 gives left 10 and right 21, as the pixel centres 10.5 and 20.5
    // both lie inside. Right and bottom are exclusive, so the width is 11.
    int right = static_cast<int>(std::lround(x1)), bottom = static_cast<int>(std::lround(y1));
    if (parent) {
        left = std::max(left, parent->x);
        top = std::max(top, parent->y);
        right = std::min(right, parent->x + parent->width);
        bottom = std::min(bottom, parent->y + parent->height);
    }
    // Clips that do not overlap leave right below left or bottom below top; clamping to 0 turns
    // that into an empty clip, which DrawGraphic checks for.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Flattens a point onto the shadow plane by the shadow matrix, the planar projection (P . L) I - L P^T
// (light L, plane P) as the shadow material holds it, row major.
bool FlattenOntoShadowPlane(const std::array<float, 16>& m, Vec3& p) {
    // Example: light (0, 10, 0, 1) over the plane y = 0, P = (0, 1, 0, 0), takes the point (2, 5,
    // 0) to (20, 0, 0, 5), which is (4, 0, 0) after the division by w.
    const float in[4] = {p.x, p.y, p.z, 1};
    float out[4];
    for (int r = 0; r < 4; ++r) {
        float s = 0;
        for (int c = 0; c < 4; ++c) s += m[r * 4 + c] * in[c];
        out[r] = s;
    }
    // With w near 0 the line from the light through the point runs parallel to the plane and meets
    // it nowhere, so p is left unchanged and the caller is told.
    if (std::fabs(out[3]) < 1e-6f) return false;
    p = {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
    return true;
}

}  // namespace

SceneRenderer::SceneRenderer(Runtime& runtime, Renderer& renderer, FontRasterizer* font)
    : runtime_(runtime), renderer_(renderer), font_(font) {}

void SceneRenderer::Render(int width, int height) {
    stats_ = {};
    width_ = width;
    height_ = height;
    const UiSystem* ui = UiSystem::Of(&runtime_);
    screen_ = ui ? ui->Screen() : ScreenInfo{};
    // Screen points have their origin at the bottom-left; frame pixels at the top-left.
    const float sx = screen_.width > 0 ? static_cast<float>(width) / static_cast<float>(screen_.width) : 1;
    // A screen size of 0 falls back to a scale of 1 instead of dividing by zero.
    const float sy = screen_.height > 0 ? static_cast<float>(height) / static_cast<float>(screen_.height) : 1;
    // Example: with a screen of 800x600 points and a frame of 1600x1200 pixels, the point (100,
    // 50) lands on the pixel position (200, 1100).
    screenToFrame_ = Affine{};
    screenToFrame_.m[0][0] = sx;
    screenToFrame_.m[1][1] = -sy;
    screenToFrame_.m[1][3] = static_cast<float>(height);

    renderer_.BeginFrame(width, height, clearColor);
    // Both lists hold plain pointers into the tree, so they are gathered afresh for each frame and
    // must not be used after objects have gone.
    items_.clear();
    overlays_.clear();
    Camera* firstCamera = nullptr;
    // The persistent root comes first, so its items lie under those of the scene root when order
    // and depth are equal. The roots' own transforms are not applied.
    for (SceneObject* root : {&runtime_.PersistentRoot(), &runtime_.SceneRoot()}) {
        if (root->ActiveSelf()) Collect(*root, Affine{}, firstCamera);
    }

    // The camera set on this renderer wins, then the UI system's main camera, then the first one
    // met in the tree walk.
    Camera* cam = camera.Get();
    if (!cam && ui) cam = ui->mainCamera.Get();
    if (!cam) cam = firstCamera;
    Affine view;
    // Without a usable view, meshes, sprites and canvases lacking a camera of their own are
    // skipped, but overlay canvases still draw.
    const bool hasView = ViewOf(cam, view);
    std::vector<Item> seen;
    for (Item& item : items_) {
        Affine itemView = view;
        bool visible = hasView;
        Vec3 origin{};
        if (item.kind == Item::Kind::Canvas) {
            auto* canvas = static_cast<Canvas*>(item.node);
            // A canvas with its own camera depends on that camera alone: it shows even if the main
            // view fails, and is hidden if its own view fails.
            if (canvas->worldCamera) visible = ViewOf(canvas->worldCamera.Get(), itemView);
            item.world = canvas->CanvasMatrix(item.world);
        } else if (item.kind == Item::Kind::Mesh) {
            const Mesh& mesh = static_cast<MeshObject*>(item.node)->mesh;
            if (!mesh.vertices.empty()) {
                // A mesh is sorted by the middle of its bounding box, as its vertices may lie far
                // from its origin; sprites and canvases are sorted by their origin.
                Vec3 lo = mesh.vertices[0].position, hi = lo;
                for (const auto& v : mesh.vertices) {
                    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
                          std::min(lo.z, v.position.z)};
                    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
                          std::max(hi.z, v.position.z)};
                }
                origin = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
            }
        }
        if (!visible) continue;
        item.world = itemView * item.world;  // now the node's space into frame pixels
        item.depth = item.world.Apply(origin).z;
        seen.push_back(item);
    }
    // Back to front: lower sorting order first, then the farther first; tree order on ties.
    std::stable_sort(seen.begin(), seen.end(), [](const Item& a, const Item& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
    for (const Item& item : seen) DrawItem(item);

    // Overlays have no depth, so only the sorting order counts, and equal orders keep tree order.
    // They skip the camera and go straight from screen points to frame pixels.
    std::stable_sort(overlays_.begin(), overlays_.end(), [](const auto& a, const auto& b) {
        return a.first->sortingOrder < b.first->sortingOrder;
    });
    for (auto& [canvas, map] : overlays_) DrawCanvas(*canvas, screenToFrame_ * map);
    // Emit holds back the last batch until something changes, so without this call the end of the
    // frame would never be drawn.
    Flush();
    renderer_.EndFrame();
}

bool SceneRenderer::ViewOf(const Camera* cam, Affine& view) const {
    if (!cam) return false;
    Affine inverse;
    const float k = cam->UnitsPerPixel(screen_);
    // A camera whose matrix cannot be inverted, for example one with a scale of 0, gives no view.
    if (k <= 0 || !TransformWorldMatrix(*cam).Inverse(inverse)) return false;
    // Camera space (x right, y up, z ahead) into screen points, with z the distance ahead.
    Affine toScreen;
    // Example: at k = 0.01 on a screen 800 points wide, a point 1 unit right of the camera lands
    // at 100 + 400 = 500. Nothing is divided by z, so distance affects sorting but not size.
    toScreen.m[0][0] = toScreen.m[1][1] = 1 / k;
    toScreen.m[0][3] = static_cast<float>(screen_.width) * 0.5f;
    toScreen.m[1][3] = static_cast<float>(screen_.height) * 0.5f;
    // Applied from right to left: world to camera space, then to screen points, then to frame
    // pixels. The first two steps after the inverse leave z alone, which Render relies on for
    // depth.
    view = screenToFrame_ * toScreen * inverse;
    return true;
}

void SceneRenderer::Collect(SceneObject& node, const Affine& world, Camera*& firstCamera) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        SceneObject* child = node.Child(i);
        // Skipping a child here skips its whole subtree as well.
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        // The walk does not go below a canvas, because DrawCanvas visits those nodes with rect
        // layout instead of 3D transforms. The parent's matrix is stored, and CanvasMatrix adds
        // the canvas's own placement.
        if (auto* canvas = dynamic_cast<Canvas*>(child)) {
            if (canvas->IsOverlay()) {
                overlays_.emplace_back(canvas, canvas->CanvasMatrix(world));
            } else {
                items_.push_back({Item::Kind::Canvas, canvas, world, canvas->sortingOrder, 0, items_.size()});
            }
            continue;
        }
        // Read through a const reference, as DrawCanvas does for rects, so that drawing asks for
        // read access only.
        const Transform& t = std::as_const(*child).LocalTransform();
        const Affine childWorld = world * Affine::FromTransform(t.position, t.rotation, t.scale);
        // A disabled mesh or sprite is not listed itself, but its children are still walked below.
        if (auto* mesh = dynamic_cast<MeshObject*>(child); mesh && mesh->enabled) {
            items_.push_back({Item::Kind::Mesh, child, childWorld, mesh->sortingOrder, 0, items_.size()});
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(child);
                   sprite && sprite->enabled && sprite->sprite) {
            items_.push_back({Item::Kind::Sprite, child, childWorld, sprite->sortingOrder, 0, items_.size()});
        } else if (auto* cam = dynamic_cast<Camera*>(child); cam && !firstCamera) {
            // The reference is shared by the whole recursion, so the first camera in depth-first
            // order stays chosen.
            firstCamera = cam;
        }
        Collect(*child, childWorld, firstCamera);
    }
}

void SceneRenderer::DrawItem(const Item& item) {
    switch (item.kind) {
        case Item::Kind::Canvas:
            DrawCanvas(*static_cast<Canvas*>(item.node), item.world);
            return;
        case Item::Kind::Mesh:
            DrawMesh(*static_cast<MeshObject*>(item.node), item.world);
            return;
        case Item::Kind::Sprite: {
            const auto& sr = *static_cast<SpriteRenderer*>(item.node);
            const Sprite& sprite = *sr.sprite;
            // Without a valid setting, 100 sprite pixels make one world unit.
            const float unitsPerPixel = sprite.pixelsPerUnit > 0 ? 1 / sprite.pixelsPerUnit : 0.01f;
            // A simple sprite takes its size from its pixels: 200x100 at 100 pixels per unit is
            // 2x1 units. Sliced and tiled ones fill the size set on the object.
            const Vec2 size = sr.drawMode == SpriteRenderer::DrawMode::Simple
                                  ? Vec2{sprite.Width() * unitsPerPixel, sprite.Height() * unitsPerPixel}
                                  : sr.size;
            // The pivot is a fraction of the size and lands on the object's origin: pivot (0.5, 0)
            // with size 2x1 gives a rect from (-1, 0) to (1, 1).
            const Rect2 rect{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
            std::vector<FlatVertex> flat;
            switch (sr.drawMode) {
                case SpriteRenderer::DrawMode::Simple:
                    SpriteGeometry::Simple(&sprite, rect, flat);
                    break;
                case SpriteRenderer::DrawMode::Sliced:
                    SpriteGeometry::Sliced(&sprite, rect, unitsPerPixel, flat);
                    break;
                case SpriteRenderer::DrawMode::Tiled:
                    SpriteGeometry::Tiled(&sprite, rect, unitsPerPixel, flat);
                    break;
            }
            scratch_.clear();
            for (const FlatVertex& f : flat) {
                // Flipping negates the corner positions after the texture coordinates are set, so
                // the picture mirrors about the pivot. This reverses the winding, which does no
                // harm here because sprites get no facing test.
                const Vec3 p = item.world.Apply({sr.flipX ? -f.x : f.x, sr.flipY ? -f.y : f.y, 0});
                scratch_.push_back({p.x, p.y, f.u, f.v, sr.color});
            }
            Emit(scratch_, sprite.texture.get(), sr.material.get(), nullptr);
            return;
        }
    }
}

void SceneRenderer::DrawMesh(const MeshObject& object, const Affine& map) {
    const Mesh& mesh = object.mesh;
    const Material* material = object.material.get();
    const std::shared_ptr<Texture> texture = material ? material->GetTexture("_MainTex") : nullptr;
    // Both conditions are needed: a shadow material without the matrix is drawn unflattened, as
    // GetMatrix would only return the identity.
    const bool flatten = material && material->GetShader() == Shader::ProjectedShadow &&
                         material->HasProperty("_ProjectMatrix");
    // Points are flattened in the world, so the map is split into the object's world and the view.
    Affine world = map, view;
    if (flatten) {
        world = TransformWorldMatrix(object);
        Affine inverse;
        if (!world.Inverse(inverse)) return;
        // The map is view * world, so multiplying by the inverse of world on the right leaves the
        // view. Without flattening, world holds the full map and view goes unused.
        view = map * inverse;
    }
    const auto shadowMatrix = flatten ? material->GetMatrix("_ProjectMatrix") : std::array<float, 16>{};
    std::vector<DrawVertex> projected;
    projected.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& v : mesh.vertices) {
        Vec3 p = world.Apply(v.position);
        if (flatten) {
            // One vertex without a finite shadow drops the whole mesh, since the indices rely on
            // projected matching mesh.vertices one to one.
            if (!FlattenOntoShadowPlane(shadowMatrix, p)) return;
            p = view.Apply(p);
        }
        projected.push_back({p.x, p.y, v.u, v.v, v.color});
    }
    // Frame pixels have y down, so a front face (clockwise as seen) turns the other way unless the
    // object's own map mirrors it.
    const float facing = Determinant(map) < 0 ? 1.0f : -1.0f;
    scratch_.clear();
    // Comparing i + 2 with the size, not i with size - 2, avoids unsigned wrap-around on an empty
    // list and ignores an incomplete last triple.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        // A triangle with an index past the vertices is left out; the rest of the mesh is still
        // drawn.
        if (ia >= projected.size() || ib >= projected.size() || ic >= projected.size()) continue;
        const DrawVertex &a = projected[ia], &b = projected[ib], &c = projected[ic];
        if (!mesh.doubleSided) {
            // Example: a front face with corners (0, 2), (0, 0), (2, 0) in frame pixels has cross
            // 4. An unmirrored object's map has a negative determinant because of the y flip, so
            // facing is 1 and the face stays. A cross of 0, seen edge-on, is dropped.
            const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            if (cross * facing <= 0) continue;
        }
        scratch_.insert(scratch_.end(), {a, b, c});
    }
    Emit(scratch_, texture.get(), material, nullptr);
}

void SceneRenderer::DrawCanvas(Canvas& canvas, const Affine& frameMap) {
    struct Frame {
        SceneObject* node;
        Rect2 rect;
        Affine map;
        float alpha;
        bool clipped;
        ClipRect clip;
    };
    std::vector<Frame> stack;
    // The frame is taken by value, since the node's group alpha and clip are written into it and
    // then inherited by its children.
    auto visit = [&](Frame f) {
        SceneObject& node = *f.node;
        // Example: a group of alpha 0.5 inside another of 0.5 fades to 0.25, or to 0.5 if it
        // ignores parent groups.
        if (auto* group = dynamic_cast<CanvasGroup*>(&node)) {
            f.alpha = (group->ignoreParentGroups ? 1.0f : f.alpha) * group->alpha;
        }
        const ClipRect* clip = f.clipped ? &f.clip : nullptr;
        if (auto* graphic = dynamic_cast<Graphic*>(&node); graphic && graphic->enabled) {
            const auto* mask = dynamic_cast<Mask*>(&node);
            // The mask's own graphic is drawn before its clip is set, so only the clips above cut
            // it.
            if (!mask || mask->showMaskGraphic) DrawGraphic(*graphic, f.rect, f.map, f.alpha, clip);
        }
        if (dynamic_cast<Mask*>(&node) || dynamic_cast<RectMask*>(&node)) {
            // Both kinds of mask clip to the node's rect, not to the shape of its picture. The
            // argument clip may point at f.clip itself, which works because ClipOf returns a new
            // value before the assignment.
            f.clip = ClipOf(f.rect, f.map, clip);
            f.clipped = true;
        }
        // Children are pushed last to first, so the first is popped first and its subtree finishes
        // before the next sibling starts. Parents therefore lie under children, and earlier
        // siblings under later ones.
        for (size_t i = node.ChildCount(); i-- > 0;) {
            SceneObject* child = node.Child(i);
            if (!child->ActiveSelf() || child->IsDestroying()) continue;
            // Read through a const node: a mutable rect access counts as a layout change.
            const SceneObject& shown = *child;
            stack.push_back({child, ChildRect(shown.Rect(), f.rect), f.map * ChildMatrix(shown, f.rect),
                             f.alpha, f.clipped, f.clip});
        }
    };
    visit({&canvas, canvas.CanvasRect(), frameMap, 1.0f, false, {}});
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        visit(f);
    }
}

void SceneRenderer::DrawGraphic(Graphic& graphic, const Rect2& rect, const Affine& map, float alpha,
                                const ClipRect* clip) {
    if (clip && (clip->width <= 0 || clip->height <= 0)) return;
    // Text goes its own way because its colour, size and texture can change from character to
    // character.
    if (auto* text = dynamic_cast<Text*>(&graphic)) return DrawText(*text, rect, map, alpha, clip);
    const Color color = WithAlpha(graphic.GetColor(), alpha);
    const Material* material = graphic.GetMaterial().get();
    std::vector<FlatVertex> flat;
    const Texture* texture = nullptr;
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        const Sprite* sprite = image->GetSprite().get();
        texture = sprite ? sprite->texture.get() : nullptr;
        // An image without a sprite texture takes the material's; if that is null too, the plain
        // colour is drawn.
        if (!texture && material) texture = material->GetTexture("_MainTex").get();
        // The reference here is 100 pixels per unit: a sprite at 100 gives scale 1, one at 200
        // gives 0.5, which halves its borders and tiles.
        const float unitsPerPixel = sprite && sprite->pixelsPerUnit > 0 ? 100 / sprite->pixelsPerUnit : 1;
        const bool bordered = sprite && (sprite->border[0] > 0 || sprite->border[1] > 0 ||
                                         sprite->border[2] > 0 || sprite->border[3] > 0);
        switch (image->type) {
            case Image::Type::Simple:
                SpriteGeometry::Simple(
                    sprite, image->preserveAspect ? SpriteGeometry::PreserveAspect(sprite, rect) : rect,
                    flat);
                break;
            case Image::Type::Sliced:
                if (bordered)
                    SpriteGeometry::Sliced(sprite, rect, unitsPerPixel, flat);
                else
                    SpriteGeometry::Simple(sprite, rect, flat);
                break;
            case Image::Type::Tiled:
                SpriteGeometry::Tiled(sprite, rect, unitsPerPixel, flat);
                break;
            case Image::Type::Filled:
                // The cast needs both enums to number their fill methods alike, so a change to one
                // must be made in the other.
                SpriteGeometry::Filled(
                    sprite, image->preserveAspect ? SpriteGeometry::PreserveAspect(sprite, rect) : rect,
                    static_cast<SpriteGeometry::FillMethod>(image->fillMethod), image->fillOrigin,
                    image->fillClockwise, image->FillAmount(), flat);
                break;
        }
    } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        texture = raw->GetTexture().get();
        const Rect2& uv = raw->uvRect;
        const FlatVertex bl{rect.x, rect.y, uv.x, uv.y}, tl{rect.x, rect.YMax(), uv.x, uv.YMax()};
        const FlatVertex tr{rect.XMax(), rect.YMax(), uv.XMax(), uv.YMax()},
            br{rect.XMax(), rect.y, uv.XMax(), uv.y};
        flat = {bl, tl, tr, bl, tr, br};
    } else if (auto* meshGraphic = dynamic_cast<MeshGraphic*>(&graphic)) {
        // The quads carry their own colours; only the groups' fade applies on top.
        scratch_.clear();
        for (const MeshQuad& q : meshGraphic->Mesh()) {
            DrawVertex v[4];
            for (int i = 0; i < 4; ++i) {
                const Vec3 p = map.Apply(q[i].position);
                // The first uv pair addresses the main texture; the second becomes s and t, where
                // the cutout samples its mask.
                v[i] = {p.x,        p.y,       q[i].uv[0], q[i].uv[1], WithAlpha(q[i].color, alpha),
                        q[i].uv[2], q[i].uv[3]};
            }
            scratch_.insert(scratch_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
        }
        Emit(scratch_, meshGraphic->MainTexture().get(), material, clip);
        return;
    } else {
        return;
    }
    scratch_.clear();
    for (const FlatVertex& f : flat) {
        const Vec3 p = map.Apply({f.x, f.y, 0});
        scratch_.push_back({p.x, p.y, f.u, f.v, color});
    }
    Emit(scratch_, texture, material, clip);
}

void SceneRenderer::DrawText(Text& text, const Rect2& rect, const Affine& map, float alpha,
                             const ClipRect* clip) {
    if (!font_) return;
    // The length of the mapped x axis, which rotation does not change: a scale of 2 turned by 90
    // degrees still gives 2. Glyphs are rendered at this pixel density.
    const float ppu = std::hypot(map.m[0][0], map.m[1][0]);  // frame pixels per unit of the text's space
    if (ppu <= 0) return;
    const Text::Layout layout =
        text.LayoutText(text.horizontalOverflow == Text::HorizontalOverflow::Wrap ? rect.width : -1);
    const std::string& shown = text.ShownText();
    const std::vector<TextRun> runs = text.DisplayRuns();
    // Alignment counts three columns per row from the top left: value 5 is column 2, row 1, giving
    // alignX 1 (right) and alignY 0.5 (middle).
    const float alignX = static_cast<float>(static_cast<int>(text.alignment) % 3) * 0.5f;
    const float alignY = static_cast<float>(static_cast<int>(text.alignment) / 3) * 0.5f;
    const float blockTop = rect.YMax() - (rect.height - layout.height) * alignY;
    const Material* material = text.GetMaterial().get();

    auto sizeAt = [&](size_t run) {
        return run < runs.size() && runs[run].size > 0 ? runs[run].size : static_cast<float>(text.fontSize);
    };
    // Draws the whole text once, moved by offset; a non-null only replaces every run's colour. The
    // run index only moves forward, so glyphs must come in byte order.
    auto pass = [&](Vec2 offset, const Color* only) {
        size_t run = 0;
        for (const Text::Line& line : layout.lines) {
            // The first line that does not fit ends the pass, so later lines are dropped too; the
            // small tolerance absorbs rounding.
            if (text.verticalOverflow == Text::VerticalOverflow::Truncate &&
                line.top + line.height > rect.height + 1e-3f) {
                break;
            }
            // The baseline of the line's largest characters, centred in the line's height.
            float largest = 0;
            // A separate index looks ahead for the line's largest size, leaving run at the line's
            // start for the drawing loop.
            size_t probe = run;
            for (size_t g = line.firstGlyph; g < line.glyphEnd; ++g) {
                while (probe + 1 < runs.size() && runs[probe].end <= layout.glyphs[g].byte) ++probe;
                largest = std::max(largest, sizeAt(probe));
            }
            if (largest <= 0) largest = static_cast<float>(text.fontSize);
            const int largestPx = std::max(1, static_cast<int>(std::lround(largest * ppu)));
            const float boxHeight = static_cast<float>(font_->LineHeight(largestPx)) / ppu;
            const float baseline = blockTop - line.top - (line.height - boxHeight) * 0.5f -
                                   static_cast<float>(font_->Ascent(largestPx)) / ppu + offset.y;
            const float left = rect.x + (rect.width - line.width) * alignX + offset.x;
            for (size_t g = line.firstGlyph; g < line.glyphEnd; ++g) {
                const Text::Glyph& placed = layout.glyphs[g];
                while (run + 1 < runs.size() && runs[run].end <= placed.byte) ++run;
                size_t pos = placed.byte;
                const char32_t cp = DecodeUtf8(shown, pos);
                const int px = std::max(1, static_cast<int>(std::lround(sizeAt(run) * ppu)));
                const platform::Glyph* glyph = font_->GetGlyph(cp == InvalidCodePoint ? U'\uFFFD' : cp, px);
                // Blank characters can be skipped without closing the gap, because the positions
                // come from the layout.
                if (!glyph || !glyph->bitmap) continue;
                Color color = only                                      ? *only
                              : run < runs.size() && runs[run].hasColor ? runs[run].color
                                                                        : text.GetColor();
                color = WithAlpha(color, alpha);
                // Glyph metrics are in pixels, so dividing by ppu brings them back to text units,
                // which map scales up again: 12 pixels at ppu 2 are 6 units.
                const float x0 = left + placed.x + static_cast<float>(glyph->offsetX) / ppu;
                const float y1 = baseline + static_cast<float>(glyph->offsetY) / ppu;
                const float x1 = x0 + static_cast<float>(glyph->bitmap->Width()) / ppu;
                const float y0 = y1 - static_cast<float>(glyph->bitmap->Height()) / ppu;
                const Vec3 bl = map.Apply({x0, y0, 0}), tl = map.Apply({x0, y1, 0});
                const Vec3 tr = map.Apply({x1, y1, 0}), br = map.Apply({x1, y0, 0});
                const DrawVertex vbl{bl.x, bl.y, 0, 0, color}, vtl{tl.x, tl.y, 0, 1, color};
                const DrawVertex vtr{tr.x, tr.y, 1, 1, color}, vbr{br.x, br.y, 1, 0, color};
                scratch_.assign({vbl, vtl, vtr, vbl, vtr, vbr});
                Emit(scratch_, glyph->bitmap.get(), material, clip);
            }
        }
    };
    // The shadow goes first so that the text covers it.
    if (text.hasShadow) pass(text.shadowDistance, &text.shadowColor);
    pass({0, 0}, nullptr);
}

void SceneRenderer::Emit(const std::vector<DrawVertex>& vertices, const Texture* texture,
                         const Material* material, const ClipRect* clip) {
    // Empty geometry returns early, so it does not break up the current batch.
    if (vertices.empty()) return;
    const bool clipped = clip != nullptr;
    const bool same = batch_.texture == texture && batch_.material == material && batch_.clipped == clipped &&
                      (!clipped || (batch_.clip.x == clip->x && batch_.clip.y == clip->y &&
                                    batch_.clip.width == clip->width && batch_.clip.height == clip->height));
    if (!same) {
        Flush();
        // The batch keeps plain pointers, so texture and material must stay alive until the next
        // Flush. The vertices are copied, which lets callers reuse scratch_ at once.
        batch_.texture = texture;
        batch_.material = material;
        batch_.clipped = clipped;
        if (clip) batch_.clip = *clip;
    }
    batch_.vertices.insert(batch_.vertices.end(), vertices.begin(), vertices.end());
}

void SceneRenderer::Flush() {
    if (batch_.vertices.empty()) return;
    renderer_.DrawTriangles(batch_.vertices, batch_.texture, batch_.material,
                            batch_.clipped ? &batch_.clip : nullptr);
    ++stats_.drawCalls;
    stats_.triangles += batch_.vertices.size() / 3;
    // Only the vertices are cleared; the texture, material and clip stay, so matching geometry can
    // go on filling the batch.
    batch_.vertices.clear();
}

}  // namespace platform
