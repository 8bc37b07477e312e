#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Runtime.h"

namespace platform::testing {

// A headless runtime on a manual clock (exactly 1/60 s per frame) for tests. Routine faults and other
// runtime faults fail the running test instead of aborting.
class Harness {
public:
    explicit Harness(int framesPerSecond = 60);
    ~Harness();

    Runtime& GetRuntime() { return *runtime_; }
    ManualClock& GetClock() { return *clock_; }
    SceneObject& Scene() { return runtime_->SceneRoot(); }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of frame time have passed.
    void Advance(double seconds);
    // Steps frames until the predicate holds or `realSeconds` of machine time pass (for work on other
    // threads and sockets); answers whether it held. Never sleeps a fixed time. The default bound is
    // only a safety net against a hang: a sanitizer build on a busy machine can take many seconds for
    // a loopback download, and a passing test returns as soon as the predicate holds.
    bool StepUntil(const std::function<bool()>& predicate, double realSeconds = 60.0);
    // The same with the clock held: the frames take no time, so a wait for another thread or a peer
    // uses up none of the time-outs and keep-alives that the code counts in frame time, however slowly
    // the machine answers (StepUntil may run thousands of frames while a loaded machine keeps a peer's
    // thread waiting). For waits on the outside alone: a routine's timed wait does not end meanwhile.
    bool AwaitOutside(const std::function<bool()>& predicate, double realSeconds = 60.0);

    // Registers a scene built by `builder` and loads it at the end of the next frame (stepped here).
    void LoadScene(const std::string& name, Runtime::SceneBuilder builder);

    // The node reached by a path of names from the scene root, then from the persistent root; null
    // when it does not exist or is not a T.
    template <class T = SceneObject>
    T* Find(const std::string& path) {
        for (SceneObject* root : {&runtime_->SceneRoot(), &runtime_->PersistentRoot()}) {
            if (auto* found = dynamic_cast<T*>(root->Find(path))) return found;
        }
        return nullptr;
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    ManualClock* clock_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<std::string> faults_;
};

}  // namespace platform::testing
