#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiMath.h"

namespace platform {

class Canvas;
class Graphic;

// Keys that text input reacts to besides the characters themselves.
enum class UiKey { Backspace, Enter, Escape };

// A node that takes typed text while it has the focus (an input field).
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKeyInput(UiKey key) = 0;
    // The focus moved elsewhere (a press on another node, or SetFocus).
    virtual void OnFocusLost() = 0;
};

// The interface layer of one runtime: the screen facts, the single pointer and its events, text input,
// and the layout pass. It hooks into the frame: input is dispatched at the events step (step 1) and the
// layout pass runs after OnLateFrame and the destroys (step 8). Create it after the runtime and destroy
// it before.
class UiSystem {
public:
    explicit UiSystem(Runtime& runtime);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The interface layer of a runtime, or null.
    static UiSystem* Of(const Runtime* runtime);

    Runtime& GetRuntime() { return runtime_; }
    const ScreenInfo& Screen() const { return screen_; }
    void SetScreen(const ScreenInfo& screen) { screen_ = screen; }
    // The camera that world canvases are seen through when they name none.
    Ref<Camera> mainCamera;
    // Pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10;

    // Pointer reports from the platform (screen pixels, origin bottom-left), handled in order at the
    // next events step. One pointer at a time: reports of another pointer while one is down are ignored.
    void PostPointerDown(Vec2 screen, int pointerId = 0);
    void PostPointerMove(Vec2 screen, int pointerId = 0);
    void PostPointerUp(Vec2 screen, int pointerId = 0);
    // Typed text and keys for the node with the focus.
    void PostText(std::string utf8);
    void PostKey(UiKey key);

    // Polling: the pointer went down or up during this frame's events step; its last position.
    bool PointerWentDown() const { return wentDown_; }
    bool PointerWentUp() const { return wentUp_; }
    bool IsPointerPressed() const { return pressed_; }
    Vec2 PointerPosition() const { return pointerPosition_; }

    // The graphics under a screen point, front to back, as of the last layout pass.
    std::vector<Graphic*> RaycastAll(Vec2 screen) const;
    Graphic* Raycast(Vec2 screen) const;

    SceneObject* Focused() const { return focused_.Get(); }
    // Gives the focus to a node (null clears it); the node that had it is told it lost it.
    void SetFocus(SceneObject* node);

    // Runs the layout pass now: sizes from layout groups and fitters, then where every graphic lies.
    // A canvas is laid out again only when something under it changed: a layout stamp (rects,
    // transforms, activity, the tree), its place and size on the screen, or what its layout groups and
    // fitters read. Canvas-group fades and raycast flags are refreshed on every pass.
    void LayoutNow();
    // Root canvases found by the last pass, front to back.
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    // Graphics laid out by the last pass.
    size_t LaidGraphicCount() const;
    // Canvases the last pass laid out anew (the others had not changed).
    size_t RelaidCanvasCount() const { return relaid_; }

private:
    enum class Action { Down, Move, Up, Text, Key };
    struct Report {
        Action action;
        Vec2 position;
        int pointerId;
        std::string text;
        UiKey key;
    };
    struct Clip {
        Affine inverse;
        Rect2 rect;
        int parent;
    };
    struct Group {
        const class CanvasGroup* group;
        int parent;
        float alpha;
        bool blocks;
    };
    struct Target {
        Graphic* graphic;
        Affine inverse;
        int clip;
        int group;
        bool invertible;
        bool hittable;
    };
    struct Sizer {
        const class LayoutGroup* group;
        const class LayoutSource* source;
    };
    // One root canvas as last laid out. Indices of clips and groups are into its own lists.
    struct CanvasLayout {
        Canvas* canvas = nullptr;
        uint64_t stamp = 0;
        Affine parentWorld;
        Affine world;
        Rect2 rect;
        std::vector<Target> targets;
        std::vector<Clip> clips;
        std::vector<Group> groups;
        // Layout groups and layout sources of the canvas, and what they read as of the pass.
        std::vector<Sizer> sizers;
        std::vector<float> inputs;
    };

    void ProcessInput();
    void HandleDown(Vec2 p, int id);
    void HandleMove(Vec2 p, int id);
    void HandleUp(Vec2 p, int id);
    void CheckLongPress();
    void UpdateHover(SceneObject* hit);
    void Reset();
    void LayoutCanvas(CanvasLayout& laid, const Affine& parentWorld);
    bool Unchanged(const CanvasLayout& laid, const Affine& parentWorld);
    static void LayoutInputs(const std::vector<Sizer>& sizers, std::vector<float>& out);
    static void RefreshHits(CanvasLayout& laid);
    void RaycastInto(Vec2 screen, std::vector<Graphic*>* all, Graphic** first) const;
    void FindCanvases(const SceneObject& node, const Affine& world);
    static bool ClipContains(const CanvasLayout& laid, int clip, const Ray& ray);

    Runtime& runtime_;
    ScreenInfo screen_;
    int eventsHook_ = 0;
    int layoutHook_ = 0;
    std::deque<Report> reports_;

    bool pressed_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool longPressed_ = false;
    Vec2 pointerPosition_;
    PointerEvent event_;
    Ref<SceneObject> clickTarget_;
    Ref<SceneObject> longPressTarget_;
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> focused_;

    std::vector<Canvas*> canvases_;
    std::vector<std::pair<Canvas*, Affine>> found_;
    // Per canvas as found; canvasOrder_ lists them front to back.
    std::vector<CanvasLayout> layouts_;
    std::vector<int> canvasOrder_;
    size_t relaid_ = 0;
    std::vector<float> inputs_;
    struct Pending {
        SceneObject* node;
        Rect2 parentRect;
        Affine parentWorld;
        int clip;
        int group;
    };
    std::vector<Pending> stack_;
};

}  // namespace platform
