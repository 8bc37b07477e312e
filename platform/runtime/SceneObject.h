#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace platform {

class Runtime;
class SceneObject;
void Destroy(SceneObject* object);

// A node of the scene tree. Behaviour classes derive from it and override the hooks they need; the
// hooks have empty defaults and never need a base call. The runtime guarantees that each once-only hook
// (OnCreate, OnFirstFrame, OnDestroyed) runs exactly once.
class SceneObject {
public:
    SceneObject() = default;
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    virtual ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Tree.
    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Creates a child at the end of the children. Its OnCreate runs at once (or when the enclosing
    // build of a template or scene ends), followed by OnShown when it is visible.
    template <class T = SceneObject, class... Args>
    T* AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        Attach(std::move(child));
        return raw;
    }
    // Moves this object under another parent (at the end). Refused when the new parent lies inside this
    // object's own subtree, or either side is being destroyed.
    bool SetParent(SceneObject* newParent);
    // The first descendant reached by a path of names ("Panel/OK"), or null.
    SceneObject* Find(const std::string& path) const;
    // The first object of the subtree (this one included, depth first) of type T and, when given, name.
    template <class T>
    T* FindInChildren(const std::string& name = {}) const;

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Transform and UI rect. The mutable forms count as a change (the caller may write through them);
    // read through a const object to leave the layout stamps alone.
    Transform& LocalTransform() {
        MarkRectChanged();
        return transform_;
    }
    const Transform& LocalTransform() const { return transform_; }
    void SetLocalPosition(Vec3 p) { LocalTransform().position = p; }
    void SetLocalRotation(Vec3 r) { LocalTransform().rotation = r; }
    void SetLocalScale(Vec3 s) { LocalTransform().scale = s; }
    RectData& Rect() {
        MarkRectChanged();
        return rect_;
    }
    const RectData& Rect() const { return rect_; }
    // Tells the layout that something it reads of this node changed: gives the node and all its
    // ancestors a new layout stamp. Rect and transform writes, activity and tree changes call it;
    // widgets call it from setters of what sizes them.
    void MarkRectChanged();
    // Changes whenever this node or a node below it changes as above; never repeats in a process,
    // so a node at the address of a destroyed one has a stamp of its own.
    uint64_t LayoutStamp() const { return layoutStamp_; }

    // Lifetime.
    Runtime* GetRuntime() const { return runtime_; }
    bool IsDestroying() const { return destroying_; }
    bool IsCreated() const { return created_; }
    bool IsPersistent() const;
    // Keeps this object (moved to the persistent root) across scene loads.
    void MakePersistent();
    template <class T>
    Ref<T> RefAs() {
        return Ref<T>(static_cast<T*>(this));
    }

    // Routines run in step 5 of every frame while this object is active; deactivating or destroying it
    // stops them. The first step runs at once.
    // The caller's function and line name the routine in fault reports unless it was named.
    Routine StartRoutine(Routine routine, const char* function = __builtin_FUNCTION(),
                         const char* file = __builtin_FILE(), int line = __builtin_LINE());
    void StopRoutine(const Routine& routine);
    void StopAllRoutines();
    size_t RunningRoutineCount() const { return routines_.size(); }

    // Calls fn once `seconds` of frame time from now, unless cancelled or this object is destroyed.
    void Invoke(std::function<void()> fn, float seconds, std::string tag = {});
    void CancelInvoke(const std::string& tag);
    void CancelInvoke();
    bool IsInvoking(const std::string& tag) const;

protected:
    virtual void OnCreate() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnDestroyed() {}
    virtual void OnAppPause(bool /*paused*/) {}

private:
    friend class Runtime;
    friend void Destroy(SceneObject* object);
    template <class T>
    friend class Ref;
    template <class T>
    friend class SingleInstance;

    // Asked before OnCreate; an object that answers false destroys itself instead of being created.
    virtual bool AcceptCreate() { return true; }
    // Runs after OnDestroyed, for the bookkeeping of base classes.
    virtual void AfterDestroyed() {}

    static uint64_t NextLayoutStamp();
    void Attach(std::unique_ptr<SceneObject> child);
    void RefreshActive(bool parentActive);
    std::shared_ptr<Liveness>& Life();

    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    Runtime* runtime_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool created_ = false;
    bool started_ = false;
    bool destroying_ = false;
    bool isRoot_ = false;
    int layer_ = 0;
    Transform transform_;
    RectData rect_;
    uint64_t layoutStamp_ = NextLayoutStamp();
    std::shared_ptr<Liveness> life_;
    std::vector<std::shared_ptr<Routine::Frame>> routines_;
};

// Marks an object for destruction at the end of the frame: its subtree is detached then and destroyed
// children last to first, each getting OnHidden (when visible) and OnDestroyed.
void Destroy(SceneObject* object);

template <class T>
Ref<T>::Ref(T* object) {
    if (object) life_ = static_cast<SceneObject*>(object)->Life();
}

template <class T>
T* SceneObject::FindInChildren(const std::string& name) const {
    if (auto* self = dynamic_cast<T*>(const_cast<SceneObject*>(this))) {
        if (name.empty() || name_ == name) return self;
    }
    for (const auto& child : children_) {
        if (T* found = child->FindInChildren<T>(name)) return found;
    }
    return nullptr;
}

}  // namespace platform
