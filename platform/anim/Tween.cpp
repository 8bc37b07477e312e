/*
 * Creates tweens as child nodes and drives them from the frame clock. Each factory reads the start
 * value at the call and stores a function of linear progress; Advance turns elapsed time into that
 * progress and calls the function. Reaching the end and Kill(true) both go through Finish, while a
 * plain Kill leaves the target as it stands. The complete and killed flags make any later Advance
 * or Kill do nothing.
 */
#include "platform/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/runtime/Runtime.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {
// In seconds. Summed frame times can land just short of the duration; 0.9999995 of 1 s counts as
// done and doesn't cost another frame.
constexpr double kSlack = 1e-6;
constexpr float kPi = 3.14159265358979f;
}  // namespace

Tween* Tween::Value(SceneObject& owner, float from, float to, float duration,
                    std::function<void(float)> setter) {
    // The ease is read when applied, so SetEase after creation takes effect.
    Tween* tween = owner.AddChild<Tween>(duration, nullptr);
    // The tween is created without a function because the function needs a Ref to the tween
    // itself.
    Ref<Tween> self(tween);
    tween->apply_ = [from, to, setter = std::move(setter), self](float t) {
        const float e = self ? EaseValue(self->ease_, t) : t;
        setter(from + (to - from) * e);
    };
    return tween;
}

template <class T, class Apply>
Tween* Tween::Drive(T& target, float duration, Apply apply) {
    Ref<T> node(&target);
    Tween* tween = target.template AddChild<Tween>(duration, nullptr);
    Ref<Tween> self(tween);
    tween->apply_ = [node, self, apply = std::move(apply)](float t) {
        if (!node || !self) return;
        apply(*node, EaseValue(self->ease_, t));
    };
    return tween;
}

namespace {
// The share isn't clamped, so back easings can overshoot: from 0 to 100 with e = 1.1 gives 110.
Vec3 Lerp(Vec3 a, Vec3 b, float e) {
    return {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e, a.z + (b.z - a.z) * e};
}
Vec2 Lerp(Vec2 a, Vec2 b, float e) {
    return {a.x + (b.x - a.x) * e, a.y + (b.y - a.y) * e};
}
}  // namespace

Tween* Tween::Move(SceneObject& target, Vec3 to, float duration) {
    // Read now and not when a delay ends, so a delayed tween still starts from the position the
    // node had at this call.
    const Vec3 from = target.LocalTransform().position;
    return Drive(target, duration,
                 [from, to](SceneObject& node, float e) { node.SetLocalPosition(Lerp(from, to, e)); });
}

Tween* Tween::MoveAnchored(SceneObject& target, Vec2 to, float duration) {
    const Vec2 from = target.Rect().anchoredPosition;
    return Drive(target, duration, [from, to](SceneObject& node, float e) {
        node.Rect().anchoredPosition = Lerp(from, to, e);
    });
}

Tween* Tween::ScaleTo(SceneObject& target, Vec3 to, float duration) {
    const Vec3 from = target.LocalTransform().scale;
    return Drive(target, duration,
                 [from, to](SceneObject& node, float e) { node.SetLocalScale(Lerp(from, to, e)); });
}

Tween* Tween::Fade(Graphic& target, float to, float duration) {
    const float from = target.GetColor().a;
    return Drive(target, duration,
                 [from, to](Graphic& node, float e) { node.SetAlpha(from + (to - from) * e); });
}

Tween* Tween::PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    const Vec3 base = target.LocalTransform().scale;
    Ref<SceneObject> node(&target);
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    Tween* tween = target.AddChild<Tween>(duration, [base, punch, node, swings, back](float t) {
        if (!node) return;
        // Each half-wave is one swing, shrinking linearly. With 10 swings the first peak is near t
        // = 0.05, where the wave is about 0.95; at t = 1 the factor is 0, which restores the base
        // scale. The raw progress is used, so SetEase has no effect here.
        float wave = std::sin(t * swings * kPi) * (1 - t);
        // Only the swings opposite to the punch are scaled; with elasticity 0 they stay flat at
        // the base.
        if (wave < 0) wave *= back;
        node->SetLocalScale({base.x + punch.x * wave, base.y + punch.y * wave, base.z + punch.z * wave});
    });
    return tween;
}

Tween* Tween::ShakePosition(SceneObject& target, float duration, Vec3 strength, int vibrato) {
    const Vec3 base = target.LocalTransform().position;
    Ref<SceneObject> node(&target);
    Random* random = &target.GetRuntime()->GetRandom();
    const int jumps = std::max(1, static_cast<int>(std::lround(vibrato * duration)));
    // The stored function can be copied and its captures are const, so the state kept between
    // calls lives behind shared pointers. Starting at -1 makes the first call draw an offset.
    auto last = std::make_shared<int>(-1);
    auto offset = std::make_shared<Vec3>();
    Tween* tween = target.AddChild<Tween>(duration, [=](float t) {
        if (!node) return;
        // Progress is cut into equal slots and a new offset is drawn only when the slot changes.
        // At 10 jumps a second over 0.6 s there are 6 slots, so t = 0.25 falls in slot 1 and the
        // offset holds until t = 1/3.
        const int jump = std::min(jumps, static_cast<int>(t * static_cast<float>(jumps)));
        if (t >= 1) {
            *offset = {};
        } else if (jump != *last) {
            *last = jump;
            const float k = 1 - t;
            *offset = {random->Range(-1.0f, 1.0f) * strength.x * k,
                       random->Range(-1.0f, 1.0f) * strength.y * k,
                       random->Range(-1.0f, 1.0f) * strength.z * k};
        }
        node->SetLocalPosition({base.x + offset->x, base.y + offset->y, base.z + offset->z});
    });
    return tween;
}

void Tween::Advance(float deltaTime) {
    if (complete_ || killed_) return;
    elapsed_ += deltaTime;
    // During the delay the function isn't called, so the target is left alone. With delay 0.5 and
    // duration 1, an elapsed time of 0.75 gives progress 0.25.
    const double active = elapsed_ - delay_;
    if (active < 0) return;
    if (duration_ <= 0 || active + kSlack >= duration_) {
        Finish();
        return;
    }
    if (apply_) apply_(static_cast<float>(active / duration_));
}

void Tween::Finish() {
    // Set before any callback runs, so a Kill from the setter or the completion callback returns
    // at once and can't finish the tween twice.
    complete_ = true;
    if (apply_) apply_(1);
    // Moved to a local so that the call below doesn't rely on the tween's members after Destroy.
    const auto onComplete = std::move(onComplete_);
    onComplete_ = nullptr;
    Destroy(this);
    if (onComplete) onComplete();
}

void Tween::Kill(bool complete) {
    if (complete_ || killed_) return;
    if (complete) {
        Finish();
        return;
    }
    killed_ = true;
    onComplete_ = nullptr;
    Destroy(this);
}

void Tween::OnFrame() {
    Advance(GetRuntime()->DeltaTime());
}

}  // namespace platform
