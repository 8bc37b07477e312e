#pragma once

#include "platform/runtime/SceneObject.h"

namespace platform {

// A process-wide or per-scene service reached through a static accessor. A second instance destroys
// itself before its OnCreate, so the first one stays; the accessor is null when none exists.
template <class T>
class SingleInstance : public SceneObject {
public:
    using SceneObject::SceneObject;
    ~SingleInstance() override {
        if (instance_ == this) instance_ = nullptr;
    }
    static T* Instance() { return instance_; }

private:
    bool AcceptCreate() final {
        if (instance_ && instance_ != this) return false;
        instance_ = static_cast<T*>(this);
        return true;
    }
    void AfterDestroyed() final {
        if (instance_ == this) instance_ = nullptr;
    }
    inline static T* instance_ = nullptr;
};

}  // namespace platform
