#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Runtime;

// A frame-stepped routine (a C++20 coroutine). Copies share one coroutine frame, so a caller may keep
// a copy, stop it and start it again later: it resumes where it stopped. The frame is freed when the
// last copy goes.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Time, RealTime, Until, Child };

    struct Frame;

    struct promise_type {
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        WaitKind wait = WaitKind::None;
        double seconds = 0;
        double target = 0;
        unsigned long long waitFrame = 0;
        std::function<bool()> until;
        std::shared_ptr<Frame> child;
        Frame* parent = nullptr;
        Frame* self = nullptr;
        std::exception_ptr error;
    };

    struct Frame {
        explicit Frame(Handle h) : handle(h) {}
        ~Frame() {
            if (handle) handle.destroy();
        }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        Handle handle;
        std::string name;
        bool running = false;  // registered with an owner's runner
    };

    Routine() = default;
    bool Valid() const { return frame_ != nullptr; }
    bool Done() const { return !frame_ || frame_->handle.done(); }
    bool Running() const { return frame_ && frame_->running; }
    const std::string& Name() const;
    // Names the routine in fault reports.
    Routine& Named(std::string name);
    bool operator==(const Routine& other) const { return frame_ == other.frame_; }

    // Awaiting a routine runs it as a nested step: its first step at once, the awaiting routine
    // continuing in the same frame step when it ends.
    struct ChildAwaiter {
        std::shared_ptr<Frame> child;
        bool await_ready() const noexcept { return !child || child->handle.done(); }
        void await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() const { return ChildAwaiter{frame_}; }

private:
    friend class Runtime;
    friend class SceneObject;
    explicit Routine(std::shared_ptr<Frame> frame) : frame_(std::move(frame)) {}
    std::shared_ptr<Frame> frame_;
};

namespace detail {
struct WaitAwaiter {
    Routine::WaitKind kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        auto& p = h.promise();
        p.wait = kind;
        p.seconds = seconds;
        p.until = std::move(until);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once `seconds` of frame time have passed (never in the frame the wait began).
inline detail::WaitAwaiter Wait(float seconds) {
    return {Routine::WaitKind::Time, seconds, {}};
}
// Resumes once `seconds` of real time have passed.
inline detail::WaitAwaiter WaitRealtime(float seconds) {
    return {Routine::WaitKind::RealTime, seconds, {}};
}
// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {Routine::WaitKind::None, 0, {}};
}
// Resumes in the first later frame in which the predicate holds.
inline detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {Routine::WaitKind::Until, 0, std::move(predicate)};
}

}  // namespace platform
