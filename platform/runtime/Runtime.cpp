/*
 * Drives a tree of scene objects one frame at a time and owns their life cycle from creation to
 * destruction. Frame calls the stages in a fixed order, and changes that would disturb a running
 * stage are queued for a later point: creation until the outermost BuildScope closes, first-frame
 * hooks until StartPending, destruction until FlushDestroys, and scene changes until DoSceneLoad.
 * Routines and delayed invokes are compared with frameTime_ and frameIndex_, which Frame advances
 * before anything else runs. Hooks may destroy or deactivate objects, so the loops test the flags
 * again before each call.
 */
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/runtime/MainQueue.h"

namespace platform {
namespace {

Runtime* g_current = nullptr;

std::unique_ptr<SceneObject> MakeRoot(const char* name) {
    auto root = std::make_unique<SceneObject>(name);
    return root;
}

std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

// Waits are given as float seconds; a float of one frame differs from the exact frame time by far less
// than this, and this is far less than a frame.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

Routine Routine::promise_type::get_return_object() {
    auto frame = std::make_shared<Frame>(Handle::from_promise(*this));
    // self is a raw pointer because the Frame owns the coroutine and with it this promise; a
    // shared pointer back would keep both alive for good.
    self = frame.get();
    return Routine(std::move(frame));
}

// Only links the two routines and resumes nothing. StepRoutine sees WaitKind::Child after the
// suspension and steps the child itself.
void Routine::ChildAwaiter::await_suspend(Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Child;
    p.child = child;
    child->handle.promise().parent = p.self;
}

const std::string& Routine::Name() const {
    static const std::string none;
    return frame_ ? frame_->name : none;
}

Routine& Routine::Named(std::string name) {
    if (frame_) frame_->name = std::move(name);
    return *this;
}

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      queue_(std::make_shared<MainQueue>()),
      persistentRoot_(MakeRoot("Persistent")),
      sceneRoot_(MakeRoot("Scene")) {
    // The roots are marked complete by hand instead of through FinishCreate, which would call
    // their hooks and queue a first frame.
    for (SceneObject* root : {persistentRoot_.get(), sceneRoot_.get()}) {
        root->runtime_ = this;
        root->isRoot_ = true;
        root->activeInHierarchy_ = true;
        root->created_ = true;
        root->started_ = true;
    }
    MainQueue::Install(queue_);
    // Runtimes can nest: the outer one is remembered here and made current again by the
    // destructor.
    previous_ = g_current;
    g_current = this;
}

Runtime::~Runtime() {
    shuttingDown_ = true;
    // Scene objects go before persistent ones, so a scene object's hooks still find the persistent
    // tree in place. g_current is restored only afterwards, so those hooks can also still use
    // Current().
    for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        while (!root->children_.empty()) {
            auto child = std::move(root->children_.back());
            root->children_.pop_back();
            DestroyNow(std::move(child));
        }
    }
    MainQueue::Uninstall(queue_.get());
    if (g_current == this) g_current = previous_;
    // Uninstall left no queue installed if ours was the active one; without this, PostToMain would
    // drop tasks meant for the outer runtime.
    if (g_current) MainQueue::Install(g_current->queue_);
}

Runtime* Runtime::Current() {
    return g_current;
}

void Runtime::Frame() {
    deltaTime_ = clock_->NextFrameDelta();
    frameTime_ += deltaTime_;
    ++frameIndex_;
    clock_->NoteFrameTime(frameTime_);

    // 1. platform events
    RunStage(Stage::Events);
    if (!pauseEvents_.empty()) {
        // The list is taken first, so a pause posted from OnAppPause waits for the next frame
        // instead of changing the list being walked.
        auto events = std::move(pauseEvents_);
        pauseEvents_.clear();
        for (bool paused : events) {
            for (SceneObject* obj : Traversal()) {
                if (obj->activeInHierarchy_ && !obj->destroying_) obj->OnAppPause(paused);
            }
        }
    }
    // 2. tasks posted by other threads
    queue_->Drain();
    // 3.
    StartPending();
    // 4.
    for (SceneObject* obj : Traversal()) {
        // An object created after StartPending has no started_ flag yet, so its OnFirstFrame
        // always comes before its first OnFrame.
        if (obj->activeInHierarchy_ && obj->started_ && !obj->destroying_) obj->OnFrame();
    }
    // 5.
    RunRoutines();
    RunInvokes();
    // 6.
    for (SceneObject* obj : Traversal()) {
        if (obj->activeInHierarchy_ && obj->started_ && !obj->destroying_) obj->OnLateFrame();
    }
    // 7.
    FlushDestroys();
    DoSceneLoad();
    // 8.
    RunStage(Stage::Layout);
    RunStage(Stage::Render);
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

bool Runtime::LoadScene(const std::string& name) {
    // An unknown name leaves an earlier request in place; among valid requests in one frame, the
    // last one wins.
    if (!scenes_.count(name)) return false;
    pendingScene_ = name;
    return true;
}

int Runtime::AddStageHook(Stage stage, std::function<void()> hook) {
    stageHooks_.push_back({nextHookId_, stage, std::move(hook)});
    return nextHookId_++;
}

void Runtime::RemoveStageHook(int id) {
    std::erase_if(stageHooks_, [id](const StageHook& h) { return h.id == id; });
}

void Runtime::RunStage(Stage stage) {
    // Hooks may add or remove hooks; run the ones present when the stage began.
    std::vector<int> ids;
    for (const auto& h : stageHooks_) {
        if (h.stage == stage) ids.push_back(h.id);
    }
    for (int id : ids) {
        auto it = std::find_if(stageHooks_.begin(), stageHooks_.end(),
                               [id](const StageHook& h) { return h.id == id; });
        if (it != stageHooks_.end()) {
            // Calls a copy, because a hook that removes itself or adds another would otherwise
            // destroy or move the function while it runs.
            auto hook = it->hook;
            hook();
        }
    }
}

void Runtime::PostAppPause(bool paused) {
    pauseEvents_.push_back(paused);
}

void Runtime::ReportFault(const std::string& message) {
    // With a handler set, the caller carries on once it returns; without one, a fault ends the
    // process.
    if (faultHandler_) {
        faultHandler_(message);
        return;
    }
    std::fprintf(stderr, "runtime fault: %s\n", message.c_str());
    std::abort();
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
    // Only the outermost scope completes objects. The depth is already 0 at this point, so what an
    // OnCreate makes is completed at once, or when a scope of its own closes.
    if (--runtime_.buildDepth_ > 0) return;
    while (!runtime_.pendingCreate_.empty()) {
        auto batch = std::move(runtime_.pendingCreate_);
        runtime_.pendingCreate_.clear();
        for (auto& ref : batch) {
            if (SceneObject* obj = ref.Get()) runtime_.FinishCreate(obj);
        }
    }
}

void Runtime::Created(SceneObject* object) {
    if (buildDepth_ > 0) {
        pendingCreate_.push_back(Ref<SceneObject>(object));
        return;
    }
    FinishCreate(object);
}

void Runtime::FinishCreate(SceneObject* object) {
    if (object->created_ || object->destroying_) return;
    // A refused object keeps created_ false, and DestroyHooks calls no hooks on such an object.
    if (!object->AcceptCreate()) {
        Destroy(object);
        return;
    }
    object->created_ = true;
    object->OnCreate();
    // Tested after OnCreate, which may itself have destroyed or deactivated the object.
    if (object->activeInHierarchy_ && !object->destroying_) {
        pendingStart_.push_back(Ref<SceneObject>(object));
        object->OnShown();
    }
}

const std::vector<SceneObject*>& Runtime::Traversal() {
    if (!traversalDirty_) return traversal_;
    traversalDirty_ = false;
    traversal_.clear();
    std::vector<SceneObject*> stack;
    for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        // Pushed in reverse so the persistent tree comes first and children keep their order.
        for (auto it = root->children_.rbegin(); it != root->children_.rend(); ++it)
            stack.push_back(it->get());
    }
    while (!stack.empty()) {
        SceneObject* obj = stack.back();
        stack.pop_back();
        // Skipping an object here also skips its whole subtree, since its children are never
        // pushed.
        if (!obj->activeInHierarchy_ || !obj->created_ || obj->destroying_) continue;
        traversal_.push_back(obj);
        for (auto it = obj->children_.rbegin(); it != obj->children_.rend(); ++it) stack.push_back(it->get());
    }
    return traversal_;
}

void Runtime::StartPending() {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
        SceneObject* obj = ref.Get();
        if (!obj || obj->started_ || obj->destroying_ || !obj->activeInHierarchy_) continue;
        obj->started_ = true;
        obj->OnFirstFrame();
    }
}

bool Runtime::RoutineDue(const Routine::promise_type& p) const {
    // A routine that began its wait in this frame is not resumed again in it, even if the wait was
    // for zero seconds.
    if (p.waitFrame == frameIndex_) return false;
    switch (p.wait) {
        case Routine::WaitKind::Time:
            // At 60 frames a second, Wait(0.1f) asks for 0.1000000015 s while six frames add up to
            // about 0.1 s; without the tolerance it would resume one frame late.
            return frameTime_ + kTimeEpsilon >= p.target;
        case Routine::WaitKind::RealTime:
            return clock_->RealTime() + kTimeEpsilon >= p.target;
        case Routine::WaitKind::Until:
            return !p.until || p.until();
        case Routine::WaitKind::None:
        // The innermost routine shows Child only when the routine it awaited has already ended, so
        // it can go on.
        case Routine::WaitKind::Child:
            return true;
    }
    return true;
}

namespace {
// Follows the chain of awaited routines down to the one that is really suspended on a wait, since
// only that one can be resumed.
Routine::Frame* Innermost(Routine::Frame* frame) {
    while (frame->handle.promise().child && !frame->handle.promise().child->handle.done()) {
        frame = frame->handle.promise().child.get();
    }
    return frame;
}
}  // namespace

// Resumes the innermost routine and keeps going within the same step while routines end or await
// new ones. Returns true once one of them waits, and false when the root has ended or any routine
// in the chain threw.
bool Runtime::StepRoutine(SceneObject* owner, Routine::Frame* root) {
    for (;;) {
        Routine::Frame* leaf = Innermost(root);
        auto& p = leaf->handle.promise();
        p.wait = Routine::WaitKind::None;
        p.until = nullptr;
        leaf->handle.resume();
        // Tested before done(), because a routine that threw is also done and its parent would
        // otherwise continue as if it had finished normally. The error is reported, not passed up
        // to the awaiting routines.
        if (p.error) {
            auto error = p.error;
            p.error = nullptr;
            const std::string& name = root->name.empty() ? leaf->name : root->name;
            ReportFault("routine '" + name + "' of '" + owner->Name() + "' threw: " + Describe(error));
            return false;
        }
        if (leaf->handle.done()) {
            if (leaf == root) return false;
            // Resetting the parent's child may free this routine's frame and p with it, so the
            // parent pointer is read and cleared first.
            Routine::Frame* parent = p.parent;
            p.parent = nullptr;
            parent->handle.promise().child.reset();
            continue;  // the awaiting routine goes on in this same step
        }
        if (p.wait == Routine::WaitKind::Child) continue;  // a nested routine's first step runs at once
        p.waitFrame = frameIndex_;
        // The target counts from the frame in which the wait began, so a 0.5 s wait begun at 2.0 s
        // is due at 2.5 s.
        if (p.wait == Routine::WaitKind::Time) p.target = frameTime_ + p.seconds;
        if (p.wait == Routine::WaitKind::RealTime) p.target = clock_->RealTime() + p.seconds;
        return true;
    }
}

void Runtime::RunRoutines() {
    const auto& order = Traversal();
    for (size_t i = 0; i < order.size(); ++i) {
        SceneObject* obj = order[i];
        if (obj->routines_.empty()) continue;
        // Routines started or stopped by these steps change the list; step the ones present now and
        // drop the ended ones in one pass afterwards.
        auto frames = obj->routines_;
        bool ended = false;
        for (auto& frame : frames) {
            // Tested for each routine, because an earlier step may have stopped this one or
            // destroyed or deactivated the owner.
            if (!frame->running || !obj->activeInHierarchy_ || obj->destroying_) continue;
            if (!RoutineDue(Innermost(frame.get())->handle.promise())) continue;
            if (!StepRoutine(obj, frame.get())) {
                frame->running = false;
                ended = true;
            }
        }
        if (ended) std::erase_if(obj->routines_, [](const auto& frame) { return !frame->running; });
    }
}

void Runtime::RunInvokes() {
    std::vector<PendingInvoke> due;
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        SceneObject* owner = it->owner.Get();
        if (!owner || owner->destroying_) {
            it = invokes_.erase(it);
        } else if (it->frame != frameIndex_ && frameTime_ + kTimeEpsilon >= it->target) {
            // Due entries leave the list before any of them is called, so a callback can schedule
            // or cancel invokes without breaking this loop. They run in list order, not by target
            // time.
            due.push_back(std::move(*it));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& inv : due) {
        // An earlier callback in this batch may have destroyed the owner.
        SceneObject* owner = inv.owner.Get();
        if (owner && !owner->destroying_) inv.fn();
    }
}

// Flags the whole subtree and stops its routines at once, but queues only the top object, which
// owns the rest. Nothing is freed until FlushDestroys, so loops still holding these pointers can
// read destroying_.
void Runtime::MarkDestroy(SceneObject* object) {
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* obj = stack.back();
        stack.pop_back();
        obj->destroying_ = true;
        obj->StopAllRoutines();
        for (auto& c : obj->children_) stack.push_back(c.get());
    }
    destroyQueue_.push_back(Ref<SceneObject>(object));
    object->MarkRectChanged();
    TreeChanged();
}

void Runtime::FlushDestroys() {
    // Hooks may queue further objects, so this repeats until none are left.
    while (!destroyQueue_.empty()) {
        auto batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : batch) {
            SceneObject* obj = ref.Get();
            // If a parent and its child were both queued and the parent went first, the child's
            // handle already reads null.
            if (!obj) continue;
            auto& siblings = obj->parent_->children_;
            auto it =
                std::find_if(siblings.begin(), siblings.end(), [obj](auto& c) { return c.get() == obj; });
            // The object is detached before its hooks run, so they do not find it among its
            // siblings and may change that list freely.
            auto owned = std::move(*it);
            siblings.erase(it);
            obj->parent_->MarkRectChanged();
            DestroyNow(std::move(owned));
        }
    }
}

void Runtime::DestroyHooks(SceneObject* object) {
    // Children come before their parent, last sibling first. The whole subtree's hooks finish
    // before DestroyNow frees any memory.
    for (size_t i = object->children_.size(); i-- > 0;) DestroyHooks(object->children_[i].get());
    object->destroying_ = true;
    if (object->created_) {
        if (object->activeInHierarchy_) object->OnHidden();
        object->OnDestroyed();
        object->AfterDestroyed();
    }
    // Cleared after the hooks, so handles to this object still resolve inside them and read null
    // from here on.
    if (object->life_) object->life_->object = nullptr;
}

void Runtime::DestroyNow(std::unique_ptr<SceneObject> object) {
    TreeChanged();
    DestroyHooks(object.get());
    object.reset();
}

void Runtime::DoSceneLoad() {
    if (pendingScene_.empty()) return;
    // The request is taken out first, so a LoadScene call made by a hook or by the builder below
    // is kept for the next frame.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    auto& children = sceneRoot_->children_;
    while (!children.empty()) {
        auto child = std::move(children.back());
        children.pop_back();
        DestroyNow(std::move(child));
    }
    // Clears whatever the old scene's hooks asked to destroy, persistent objects included, before
    // the new scene is built.
    FlushDestroys();
    currentScene_ = name;
    // Holds back OnCreate until the builder returns. StartPending has already run, so OnFirstFrame
    // follows in the next frame, after this frame's layout and render stages.
    BuildScope scope(*this);
    scenes_[name](*sceneRoot_);
}

SceneObject* Instantiate(const Template& tmpl, SceneObject* parent) {
    if (!tmpl.Valid() || !parent || !parent->GetRuntime() || parent->IsDestroying()) return nullptr;
    SceneObject* root = nullptr;
    {
        Runtime::BuildScope scope(*parent->GetRuntime());
        root = tmpl.factory_(*parent);
        // Set while the scope is still open, so OnCreate already sees the template's transform.
        if (root) root->LocalTransform() = tmpl.LocalTransform();
    }
    return root;
}

}  // namespace platform
