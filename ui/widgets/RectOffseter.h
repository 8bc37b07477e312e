#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

// Moves and shrinks this node's rect, once in its first frame, so that the chosen edges keep clear of
// the unsafe margins of the screen.
class RectOffseter : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    bool top = false, bottom = false, left = false, right = false;

    void UpdateLayout();

protected:
    void OnFirstFrame() override { UpdateLayout(); }
};

// Lowers this node by the top margin in its first frame (a header under a notch).
class HeaderOffseter : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    void UpdateLayout();

protected:
    void OnFirstFrame() override { UpdateLayout(); }
};

// Raises this node by the bottom margin in its first frame (a footer above the home bar).
class FooterOffseter : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    void UpdateLayout();

protected:
    void OnFirstFrame() override { UpdateLayout(); }
};

}  // namespace morvane
