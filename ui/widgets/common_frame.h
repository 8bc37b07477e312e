#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The central frame of a screen: every frame its height follows its parent's, clamped to
// [minHeight, maxHeight] canvas units, so that very short and very tall screens keep a usable frame.
class common_frame : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

    float minHeight = 1136;
    float maxHeight = 1386;

    void UpdateFrameSize();

protected:
    void OnFrame() override { UpdateFrameSize(); }
};

}  // namespace morvane
