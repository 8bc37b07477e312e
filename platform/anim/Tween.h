#pragma once

#include <functional>

#include "platform/anim/Easing.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

class Graphic;

// A value moved over frame time. A tween is a child node of what it moves, so it stops when that node
// is destroyed and pauses while it is hidden. It completes on the frame at which its duration has
// passed, sets the end value exactly, calls its completion callback and destroys itself.
class Tween : public SceneObject, public LayoutIgnored {
public:
    // The apply function receives the linear progress 0-1.
    Tween(float duration, std::function<void(float)> apply)
        : SceneObject("Tween"), duration_(duration), apply_(std::move(apply)) {}

    // setter(value) each frame, from `from` to `to` with the tween's easing.
    static Tween* Value(SceneObject& owner, float from, float to, float duration,
                        std::function<void(float)> setter);
    static Tween* Move(SceneObject& target, Vec3 to, float duration);
    static Tween* MoveAnchored(SceneObject& target, Vec2 to, float duration);
    static Tween* ScaleTo(SceneObject& target, Vec3 to, float duration);
    static Tween* Fade(Graphic& target, float to, float duration);
    // The scale swings about its value by up to `punch`, `vibrato` times, dying away; it ends where it
    // started. elasticity 0-1: how far the swings go back past the start.
    static Tween* PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
    // The position jumps randomly within `strength`, `vibrato` times a second, dying away; it ends where
    // it started.
    static Tween* ShakePosition(SceneObject& target, float duration, Vec3 strength, int vibrato = 10);

    Tween* SetEase(Ease ease) {
        ease_ = ease;
        return this;
    }
    Ease GetEase() const { return ease_; }
    Tween* SetDelay(float seconds) {
        delay_ = seconds;
        return this;
    }
    Tween* OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return this;
    }

    // Stops the tween; with complete, it first jumps to its end and calls the completion callback.
    void Kill(bool complete = false);
    bool IsComplete() const { return complete_; }
    double Elapsed() const { return elapsed_; }
    float Duration() const { return duration_; }

    // One step of frame time; OnFrame calls it.
    void Advance(float deltaTime);

protected:
    void OnFrame() override;

private:
    // A tween on a node that calls apply(node, eased t) while both the node and the tween live.
    template <class T, class Apply>
    static Tween* Drive(T& target, float duration, Apply apply);
    void Finish();

    float duration_;
    std::function<void(float)> apply_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0;
    double elapsed_ = 0;
    bool complete_ = false;
    bool killed_ = false;
};

}  // namespace platform
