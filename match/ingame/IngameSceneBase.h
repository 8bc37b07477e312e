#pragma once

#include "platform/runtime/SceneObject.h"

namespace morvane {

// The base of the two match scenes, through which the online match client reaches whichever match
// scene is running when a connection error has to end it.
class IngameSceneBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    ~IngameSceneBase() override;

    // The running match scene, or null.
    static IngameSceneBase* Instance() { return instance_; }

    // Stops the match and shows the scene's error state.
    virtual void OnError() = 0;

protected:
    void OnCreate() override { instance_ = this; }
    void OnDestroyed() override;

private:
    inline static IngameSceneBase* instance_ = nullptr;
};

}  // namespace morvane
