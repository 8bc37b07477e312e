/*
 * Drives the interface layer as a user would: pointer reports are queued on the UiSystem, then a
 * frame is stepped so that the runtime handles them. last_ carries the pointer position from one
 * call to the next, so a Drag starts where the Press or earlier Drag ended. Lookups walk the scene
 * tree depth first.
 */
#include "platform/testing/UiHarness.h"

#include "platform/ui/RectGeometry.h"

namespace platform::testing {

namespace {

Text* FindShown(SceneObject& node, const std::string& shown) {
    // An inactive node ends the search of its whole subtree, so a text under a hidden parent is
    // not found.
    if (!node.ActiveInHierarchy()) return nullptr;
    if (auto* text = dynamic_cast<Text*>(&node); text && text->ShownText() == shown) return text;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (Text* found = FindShown(*node.Child(i), shown)) return found;
    }
    return nullptr;
}

}  // namespace

UiHarness::UiHarness(int framesPerSecond, ScreenInfo screen) : Harness(framesPerSecond) {
    ui_ = std::make_unique<UiSystem>(GetRuntime());
    ui_->SetScreen(screen);
}

UiHarness::~UiHarness() = default;

void UiHarness::Press(Vec2 screen) {
    ui_->PostPointerDown(screen);
    last_ = screen;
    Step();
}

void UiHarness::Drag(Vec2 screen, int steps) {
    const Vec2 from = last_;
    for (int i = 1; i <= steps; ++i) {
        // With four steps t runs 0.25, 0.5, 0.75, 1, measured from the same start because last_
        // changes after the loop.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        ui_->PostPointerMove({from.x + (screen.x - from.x) * t, from.y + (screen.y - from.y) * t});
        Step();
    }
    last_ = screen;
}

void UiHarness::Release(Vec2 screen) {
    ui_->PostPointerUp(screen);
    last_ = screen;
    Step();
}

Vec2 UiHarness::CenterOf(const SceneObject& node) const {
    return LocalToScreenPoint(node, RectOf(node).Center());
}

bool UiHarness::Tap(const SceneObject& node) {
    const Vec2 p = CenterOf(node);
    ui_->LayoutNow();
    bool reached = false;
    // The hit may be a descendant, such as a label inside a button, so the walk climbs the parents
    // until it meets the node.
    for (const SceneObject* n = ui_->Raycast(p); n && !reached; n = n->Parent()) reached = n == &node;
    Press(p);
    Release(p);
    return reached;
}

Text* UiHarness::FindText(const std::string& shown) {
    for (SceneObject* root : {&Scene(), &GetRuntime().PersistentRoot()}) {
        for (size_t i = 0; i < root->ChildCount(); ++i) {
            if (Text* found = FindShown(*root->Child(i), shown)) return found;
        }
    }
    return nullptr;
}

Canvas* UiHarness::AddCanvas(const std::string& name) {
    return Scene().AddChild<Canvas>(name);
}

}  // namespace platform::testing
