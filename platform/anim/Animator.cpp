/*
 * Plays one state at a time. OnFrame hands the frame time to Advance, which moves time_, applies
 * the tracks, fires the events passed and then looks for a transition. Play, Rebind and
 * CheckTransitions all change state through Enter and then call Apply, so the new pose is set at
 * once. Enter also raises serial_, by which a running FireEvents notices that a handler changed
 * the state.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"

namespace platform {

int Animator::StringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : name) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

void Animator::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                        float stateSpeed) {
    states_[name] = {std::move(clip), stateSpeed};
    if (default_.empty()) default_ = name;
}

float Animator::Number(const std::string& name) const {
    const auto it = params_.find(name);
    return it == params_.end() ? 0 : it->second.number;
}

void Animator::SetEventHandler(const std::string& function,
                               std::function<void(const AnimationEvent&)> handler) {
    handlers_[function] = std::move(handler);
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    if (!HasState(state)) return false;
    Enter(state, normalizedTime);
    Apply();
    return true;
}

void Animator::Rebind() {
    if (default_.empty() || !HasState(default_)) return;
    Enter(default_, 0);
    Apply();
}

void Animator::Enter(const std::string& state, float normalizedTime) {
    current_ = state;
    currentHash_ = StringToHash(state);
    state_ = &states_.at(state);
    const float length = state_->clip ? state_->clip->Length() : 0;
    time_ = normalizedTime * length;
    // Makes the next step include its own start; otherwise an event at time 0 would be missed when
    // the state begins.
    fresh_ = true;
    ++serial_;
    targets_.clear();
    if (!state_->clip) return;
    SceneObject* owner = Owner();
    for (const Track& track : state_->clip->Tracks()) {
        // A path that finds no node still takes a slot, so targets_[i] belongs to track i; Apply
        // skips the empty ones.
        targets_.emplace_back(track.path.empty() ? owner : owner->Find(track.path));
    }
}

void Animator::Apply() {
    if (!state_ || !state_->clip) return;
    const auto& tracks = state_->clip->Tracks();
    const float length = state_->clip->Length();
    double t = time_;
    // time_ isn't wrapped for loops: 2.5 s in a one-second clip is sampled at 0.5.
    if (state_->clip->Loops() && length > 0) t = std::fmod(t, static_cast<double>(length));
    for (size_t i = 0; i < tracks.size() && i < targets_.size(); ++i) {
        if (SceneObject* target = targets_[i].Get()) ApplyTrack(tracks[i], *target, static_cast<float>(t));
    }
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    StateInfo info;
    if (!state_) return info;
    info.name = current_;
    info.shortNameHash = currentHash_;
    info.length = state_->clip ? state_->clip->Length() : 0;
    info.loop = state_->clip && state_->clip->Loops();
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1;
    return info;
}

bool Animator::FireEvents(double from, double to, bool inclusive) {
    // A handler may destroy the animator, so self is tested first after each call and no member is
    // read once it is empty.
    const Ref<Animator> self = RefAs<Animator>();
    const unsigned serial = serial_;
    // Held here: a handler may replace the state and so the clip the events belong to.
    const auto clip = state_->clip;
    const double length = clip->Length();
    // A looping clip's event at clip time e happens at e + k * length in the state's running time.
    long long firstPass = 0, lastPass = 0;
    if (clip->Loops() && length > 0) {
        firstPass = static_cast<long long>(std::floor(from / length));
        lastPass = static_cast<long long>(std::floor(to / length));
        // A step over very many passes fires the events of the last few only.
        firstPass = std::max(firstPass, lastPass - kMaxPassesPerStep);
    }
    for (long long pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : clip->Events()) {
            // The step's start is left out because the step before already fired it. In a
            // one-second loop, a step from 2.25 to 4.5 covers passes 2 to 4, and an event at 0.25
            // falls at 2.25, 3.25 and 4.25, of which the last two fire.
            const double at = e.time + static_cast<double>(pass) * length;
            // Frame steps are float seconds: an event within kTimeSlack of a step's end belongs to it.
            if ((inclusive ? at < from - kTimeSlack : at <= from + kTimeSlack) || at > to + kTimeSlack)
                continue;
            if (const auto it = handlers_.find(e.function); it != handlers_.end()) {
                // A copy, since the handler may register another under its own name and so replace
                // the function while it runs.
                const auto handler = it->second;
                handler(e);
            } else if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(Owner())) {
                receiver->OnAnimationEvent(e);
            }
            if (!self || IsDestroying() || serial != serial_) return false;
        }
    }
    return true;
}

void Animator::Advance(float deltaTime) {
    if (!state_) Rebind();
    if (!state_ || !state_->clip) return;
    const AnimationClip& clip = *state_->clip;
    const double from = time_;
    double to = from + static_cast<double>(deltaTime) * speed * state_->speed;
    // Once a non-looping clip has reached its length, to equals from, so later steps don't fire
    // its end event again.
    if (!clip.Loops()) to = std::min(to, static_cast<double>(std::max(clip.Length(), 0.0f)));
    const bool inclusive = fresh_;
    // Cleared before any handler runs: a handler that calls Play sets it again for the new state,
    // and that must last until the next step.
    fresh_ = false;
    time_ = to;
    // Applied first, so handlers see the nodes and the state's time as they are at the step's end.
    Apply();
    if ((to > from || inclusive) && !FireEvents(from, to, inclusive)) return;
    CheckTransitions();
}

// Takes the first transition that passes, in the order added, and at most one per step.
bool Animator::CheckTransitions() {
    if (transitions_.empty()) return false;
    const float length = state_->clip ? state_->clip->Length() : 0;
    const double normalizedTime = length > 0 ? time_ / length : 1;
    for (const Transition& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        // Without this, a from-any transition would restart its own state on every step while its
        // conditions hold.
        if (t.to == current_ && t.from.empty()) continue;
        if (t.hasExitTime && normalizedTime + kTimeSlack < t.exitTime) continue;
        // A transition with neither an exit time nor conditions is never taken; one with only an
        // exit time is taken on time alone.
        bool ok = t.hasExitTime || !t.conditions.empty();
        for (const Condition& c : t.conditions) {
            const auto it = params_.find(c.parameter);
            // A parameter not yet set reads as 0 with no trigger, so Less than 1 already holds for
            // it.
            const Param p = it == params_.end() ? Param{} : it->second;
            switch (c.mode) {
                case ConditionMode::If:
                    ok = ok && (p.trigger || p.number != 0);
                    break;
                case ConditionMode::IfNot:
                    ok = ok && !p.trigger && p.number == 0;
                    break;
                case ConditionMode::Greater:
                    ok = ok && p.number > c.threshold;
                    break;
                case ConditionMode::Less:
                    ok = ok && p.number < c.threshold;
                    break;
                case ConditionMode::Equals:
                    ok = ok && p.number == c.threshold;
                    break;
                case ConditionMode::NotEqual:
                    ok = ok && p.number != c.threshold;
                    break;
            }
        }
        if (!ok || !HasState(t.to)) continue;
        // The triggers a transition used are spent.
        for (const Condition& c : t.conditions) {
            if (auto it = params_.find(c.parameter); it != params_.end()) it->second.trigger = false;
        }
        Enter(t.to, 0);
        Apply();
        return true;
    }
    return false;
}

void Animator::OnFrame() {
    if (!enabled) return;
    Advance(GetRuntime()->DeltaTime());
}

}  // namespace platform
