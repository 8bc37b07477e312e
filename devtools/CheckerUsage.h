#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace morvane {

// The usage overlay of a check scene: how its controls work, over the scene. A tap on it fades it out
// (its animation ends by destroying it); its close button removes it at once. Each happens once.
class CheckerUsage : public platform::SceneObject, public platform::AnimationEventReceiver {
public:
    using SceneObject::SceneObject;
    // The event that ends the fade.
    static constexpr const char* kEndEvent = "AnimationEndDestroy";

    static platform::Template Standard(const std::string& usage);

    void OnAnimationStart();
    void AnimationEndDestroy();
    void OnClose();
    void OnAnimationEvent(const platform::AnimationEvent& e) override;

    platform::Animator* animator = nullptr;
    bool isStart = false;
    bool isFinish = false;
};

}  // namespace morvane
