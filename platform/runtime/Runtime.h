#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/SceneObject.h"
#include "platform/runtime/Template.h"

namespace platform {

class MainQueue;

// Owns the scene tree and runs frames in a fixed order:
//  1. platform events (event sources, app pause), 2. the main-thread queue, 3. OnFirstFrame of objects
//  created since, 4. OnFrame (persistent objects first, then the scene, depth first), 5. routines and
//  delayed calls, 6. OnLateFrame, 7. deferred destroys, then a pending scene load, 8. layout and render.
class Runtime {
public:
    enum class Stage { Events, Layout, Render };
    using FaultHandler = std::function<void(const std::string& message)>;
    using SceneBuilder = std::function<void(SceneObject& root)>;

    explicit Runtime(std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime created last and still alive (the one PostToMain feeds).
    static Runtime* Current();

    void Frame();

    SceneObject& SceneRoot() { return *sceneRoot_; }
    SceneObject& PersistentRoot() { return *persistentRoot_; }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // Loads the scene at the end of this frame; false when no scene has that name.
    bool LoadScene(const std::string& name);
    bool HasScene(const std::string& name) const { return scenes_.count(name) != 0; }
    const std::string& CurrentScene() const { return currentScene_; }
    TemplateRegistry& Templates() { return templates_; }

    // Time. Frame time and delta are what every timer of the system counts.
    float Time() const { return static_cast<float>(frameTime_); }
    double TimeD() const { return frameTime_; }
    float DeltaTime() const { return static_cast<float>(deltaTime_); }
    unsigned long long FrameCount() const { return frameIndex_; }
    Clock& GetClock() { return *clock_; }
    Random& GetRandom() { return random_; }

    // Hooks for the layers of the platform (input, network polling, layout, drawing).
    int AddStageHook(Stage stage, std::function<void()> hook);
    void RemoveStageHook(int id);

    // The app was sent to the background (true) or came back; delivered at step 1.
    void PostAppPause(bool paused);

    // A routine that threw, or another fault of the frame loop. The default writes to stderr and aborts.
    void SetFaultHandler(FaultHandler handler) { faultHandler_ = std::move(handler); }
    void ReportFault(const std::string& message);

    // While a build scope is open, created objects wait for it to close before their OnCreate runs, so
    // a template's root sees its whole subtree.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime_;
    };

private:
    friend class SceneObject;
    friend void Destroy(SceneObject* object);

    struct PendingInvoke {
        Ref<SceneObject> owner;
        std::function<void()> fn;
        double target;
        unsigned long long frame;
        std::string tag;
    };

    void Created(SceneObject* object);
    void FinishCreate(SceneObject* object);
    void MarkDestroy(SceneObject* object);
    void DestroyNow(std::unique_ptr<SceneObject> object);
    void DestroyHooks(SceneObject* object);
    void TreeChanged() { traversalDirty_ = true; }
    const std::vector<SceneObject*>& Traversal();
    void StartPending();
    void RunRoutines();
    void RunInvokes();
    void FlushDestroys();
    void DoSceneLoad();
    void RunStage(Stage stage);
    // Runs one step of a routine that is due; false once it has ended (or failed).
    bool StepRoutine(SceneObject* owner, Routine::Frame* root);
    bool RoutineDue(const Routine::promise_type& p) const;

    std::unique_ptr<Clock> clock_;
    Random random_;
    std::shared_ptr<MainQueue> queue_;
    std::unique_ptr<SceneObject> persistentRoot_;
    std::unique_ptr<SceneObject> sceneRoot_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string currentScene_;
    std::string pendingScene_;
    TemplateRegistry templates_;
    double frameTime_ = 0;
    double deltaTime_ = 0;
    unsigned long long frameIndex_ = 0;
    int buildDepth_ = 0;
    std::vector<Ref<SceneObject>> pendingCreate_;
    std::vector<Ref<SceneObject>> pendingStart_;
    // Weak, because a hook of an object destroyed by a scene load may queue another that the same load
    // frees before the queue is flushed.
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<PendingInvoke> invokes_;
    std::vector<SceneObject*> traversal_;
    bool traversalDirty_ = true;
    std::vector<bool> pauseEvents_;
    struct StageHook {
        int id;
        Stage stage;
        std::function<void()> hook;
    };
    std::vector<StageHook> stageHooks_;
    int nextHookId_ = 1;
    FaultHandler faultHandler_;
    Runtime* previous_ = nullptr;
    bool shuttingDown_ = false;
};

template <class T>
T* Instantiate(const Template& tmpl, SceneObject* parent) {
    SceneObject* root = Instantiate(tmpl, parent);
    if (!root) return nullptr;
    if (auto* typed = dynamic_cast<T*>(root)) return typed;
    Destroy(root);
    return nullptr;
}

}  // namespace platform
