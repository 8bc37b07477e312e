#pragma once

#include <memory>
#include <vector>

#include "platform/render/FontRasterizer.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiMath.h"

namespace platform {

class Canvas;
class Graphic;

// The render step of a frame: walks the scene tree after the layout pass and feeds the renderer.
// First what the camera sees, back to front: 3D objects, sprite renderers and camera and world canvases,
// by sorting order and then distance; then the overlay canvases by sorting order. Inside a canvas the
// widgets are drawn in tree order, faded by their canvas groups and clipped by the masks above them.
// Screen facts come from the runtime's interface layer (the default screen without one) and are scaled
// to the frame size.
class SceneRenderer {
public:
    struct Stats {
        size_t drawCalls = 0;
        size_t triangles = 0;
    };

    // The font may be null: texts are then not drawn.
    SceneRenderer(Runtime& runtime, Renderer& renderer, FontRasterizer* font = nullptr);

    // The camera of 3D objects and world canvases; unset, the interface layer's main camera, else the
    // first active camera of the tree.
    Ref<Camera> camera;
    Color clearColor = Color::Black();

    // Draws one frame of the size, from BeginFrame to EndFrame.
    void Render(int width, int height);
    const Stats& LastFrame() const { return stats_; }

private:
    // Something the camera sees, in draw order once sorted.
    struct Item {
        enum class Kind { Mesh, Sprite, Canvas } kind;
        SceneObject* node;
        Affine
            world;  // the node's space into the world (a canvas: its parent's); after sorting, into the frame
        int sortingOrder = 0;
        float depth = 0;
        size_t sequence = 0;
    };
    struct Batch {
        std::vector<DrawVertex> vertices;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        bool clipped = false;
        ClipRect clip;
    };

    void Collect(SceneObject& node, const Affine& world, Camera*& firstCamera);
    bool ViewOf(const Camera* cam, Affine& view) const;
    void DrawItem(const Item& item);
    void DrawCanvas(Canvas& canvas, const Affine& frameMap);
    void DrawGraphic(Graphic& graphic, const Rect2& rect, const Affine& map, float alpha,
                     const ClipRect* clip);
    void DrawText(class Text& text, const Rect2& rect, const Affine& map, float alpha, const ClipRect* clip);
    void DrawMesh(const class MeshObject& object, const Affine& map);
    void Emit(const std::vector<DrawVertex>& vertices, const Texture* texture, const Material* material,
              const ClipRect* clip);
    void Flush();

    Runtime& runtime_;
    Renderer& renderer_;
    FontRasterizer* font_;
    ScreenInfo screen_;
    int width_ = 0, height_ = 0;
    Affine screenToFrame_;
    std::vector<Item> items_;
    std::vector<std::pair<Canvas*, Affine>> overlays_;
    Batch batch_;
    std::vector<DrawVertex> scratch_;
    Stats stats_;
};

}  // namespace platform
