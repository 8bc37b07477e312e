#pragma once

#include <memory>

#include "core/ClientBase.h"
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

    // Leaves the match for the menu; each scene ends its own match state first.
    virtual void Exit() = 0;
    // The end request of a single-play match failed: the standard error dialog for the reply, then Exit.
    void ExitAfterFailedEnd(ClientBase::RESULTTYPE result, const std::shared_ptr<Protocol>& command);
    // The end request could not be queued (not logged in): the player is told, then Exit.
    void ExitAfterUnsentEnd();
    // The error road's dialog, whose OK returns to the title screen.
    static void ShowReturnToTitle();

private:
    inline static IngameSceneBase* instance_ = nullptr;
};

}  // namespace morvane
