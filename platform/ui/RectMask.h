#pragma once

#include "platform/runtime/SceneObject.h"

namespace platform {

// Clips its children to its rect, for drawing and for the pointer, without a graphic of its own.
class RectMask : public SceneObject {
public:
    using SceneObject::SceneObject;
};

}  // namespace platform
