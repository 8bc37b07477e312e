#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

// Marks an object that exists only while scenes are edited: it removes itself as soon as it is
// created, so it never shows.
class EditorOnly : public platform::SceneObject {
public:
    using SceneObject::SceneObject;

protected:
    void OnCreate() override {
        SetActive(false);
        platform::Destroy(this);
    }
};

}  // namespace morvane
