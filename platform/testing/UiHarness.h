#pragma once

#include <string>

#include "platform/testing/Harness.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform::testing {

// The headless harness with the interface layer: a screen (1080 x 1920 unless given), the single
// pointer driven by the test, and lookups of shown texts.
class UiHarness : public Harness {
public:
    explicit UiHarness(int framesPerSecond = 60, ScreenInfo screen = {});
    ~UiHarness();

    UiSystem& Ui() { return *ui_; }

    // Pointer reports at a screen point (pixels, origin bottom-left); each steps one frame.
    void Press(Vec2 screen);
    // Moves the pressed pointer to the point in `steps` equal moves, one frame each.
    void Drag(Vec2 screen, int steps = 1);
    void Release(Vec2 screen);
    // Presses and releases (one frame each) at the centre of the node's rect. Answers whether the
    // pointer hit the node or a node inside it there (a node covered by another is not reached).
    bool Tap(const SceneObject& node);
    // The screen point of the centre of the node's rect.
    Vec2 CenterOf(const SceneObject& node) const;

    // The first active text (scene, then persistent objects) that shows exactly this text; null if none.
    Text* FindText(const std::string& shown);

    // A screen-overlay canvas under the scene root.
    Canvas* AddCanvas(const std::string& name = "Canvas");

private:
    std::unique_ptr<UiSystem> ui_;
    Vec2 last_;
};

}  // namespace platform::testing
