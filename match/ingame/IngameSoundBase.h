#pragma once

#include "platform/runtime/SceneObject.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

// The base of the two in-match sound sets: the count-up, level-up and bonus sounds of the result
// screens, set on the scene object. Registered while it exists.
class IngameSoundBase : public platform::SceneObject {
public:
    using SceneObject::SceneObject;
    ~IngameSoundBase() override;

    static IngameSoundBase* Instance() { return instance_; }

    SoundClip seLevelUp;
    SoundClip seCountUp;
    SoundClip se_bonus;

    void PlayLevelup();
    // After delay seconds, unless the count-up is already playing.
    void PlayCountUp(float delay);
    void StopCountUp();
    void PlayBonus();

protected:
    void OnCreate() override { instance_ = this; }
    void OnDestroyed() override;
    // Frees the game's own sounds when the scene ends.
    virtual void Release() = 0;

private:
    inline static IngameSoundBase* instance_ = nullptr;
};

}  // namespace morvane
