#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/runtime/SceneObject.h"
#include "platform/ui/LayoutElement.h"

namespace platform {

// A node that an animator's events reach when no handler is registered for the event's name.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

// Plays clips as named states on its owner (its parent node; tracks name their nodes from there). Time
// runs on the frame clock, so clips end and fire their events on time headless too. Parameters drive
// transitions between states. A disabled animator changes nothing and keeps its state and time; when
// its owner is shown again it starts over from the default state, unless keepAnimatorStateOnDisable
// asks it to go on from where it was.
class Animator : public SceneObject, public LayoutIgnored {
public:
    struct StateInfo {
        std::string name;
        int shortNameHash = 0;
        // Time over the clip's length: 1 at a non-looping clip's end, rising past 1 for loops.
        float normalizedTime = 0;
        float length = 0;
        bool loop = false;
        bool IsName(const std::string& n) const { return n == name; }
    };
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;  // normalised time of the source state
    };

    using SceneObject::SceneObject;

    bool enabled = true;
    float speed = 1;
    bool keepAnimatorStateOnDisable = false;

    // The first state added is the default one.
    void AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1);
    void SetDefaultState(const std::string& name) { default_ = name; }
    bool HasState(const std::string& name) const { return states_.count(name) != 0; }
    void AddTransition(Transition t) { transitions_.push_back(std::move(t)); }

    void SetTrigger(const std::string& name) { params_[name].trigger = true; }
    void ResetTrigger(const std::string& name) { params_[name].trigger = false; }
    void SetBool(const std::string& name, bool v) { params_[name].number = v ? 1.0f : 0.0f; }
    bool GetBool(const std::string& name) const { return Number(name) != 0; }
    void SetInteger(const std::string& name, int v) { params_[name].number = static_cast<float>(v); }
    int GetInteger(const std::string& name) const { return static_cast<int>(Number(name)); }
    void SetFloat(const std::string& name, float v) { params_[name].number = v; }
    float GetFloat(const std::string& name) const { return Number(name); }

    // Starts the state from the given normalised time, also when it is the current one; false (and no
    // change) when there is no such state.
    bool Play(const std::string& state, float normalizedTime = 0);
    // Back to the default state at its start.
    void Rebind();
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    // The call for an event's function name; without one, the owner is told if it is a receiver.
    void SetEventHandler(const std::string& function, std::function<void(const AnimationEvent&)> handler);

    // The hash of a state's short name (CRC-32 of its UTF-8 bytes, as a signed value).
    static int StringToHash(std::string_view name);

    // One step of the given frame time; OnFrame calls it while enabled.
    void Advance(float deltaTime);

protected:
    void OnFrame() override;
    void OnShown() override {
        if (!keepAnimatorStateOnDisable || !state_) Rebind();
    }

private:
    struct State {
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    struct Param {
        bool trigger = false;
        float number = 0;
    };

    float Number(const std::string& name) const;
    void Enter(const std::string& state, float normalizedTime);
    void Apply();
    // Fires the events at running times in [from, to] (from excluded unless inclusive), in order;
    // false when a handler changed the state or destroyed the animator.
    bool FireEvents(double from, double to, bool inclusive);
    bool CheckTransitions();
    SceneObject* Owner() { return Parent() ? Parent() : this; }
    static constexpr long long kMaxPassesPerStep = 4;
    static constexpr double kTimeSlack = 1e-6;

    std::map<std::string, State> states_;
    std::map<std::string, Param> params_;
    std::vector<Transition> transitions_;
    std::map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
    std::string default_;
    std::string current_;
    int currentHash_ = 0;
    const State* state_ = nullptr;
    std::vector<Ref<SceneObject>> targets_;
    double time_ = 0;
    bool fresh_ = false;
    unsigned serial_ = 0;
};

}  // namespace platform
