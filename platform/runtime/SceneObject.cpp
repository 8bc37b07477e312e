/*
 * Implements the nodes of the scene tree: parents own their children, and a change of place or
 * activity gives the node and its ancestors a new layout stamp and tells the runtime that its
 * traversal is stale. Activity flows down from parent to child, sending the shown and hidden hooks
 * and stopping routines on the way. A node keeps its own running routines, while delayed calls and
 * objects marked for destruction are handed to the runtime.
 */
#include "platform/runtime/SceneObject.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/runtime/Runtime.h"

namespace platform {

SceneObject::~SceneObject() {
    // Refs and Routine handles can outlive the node, so both are told: Refs then read null and the
    // routines no longer count as running. life_ is null when no Ref was ever made.
    if (life_) life_->object = nullptr;
    for (auto& frame : routines_) frame->running = false;
}

std::shared_ptr<Liveness>& SceneObject::Life() {
    if (!life_) life_ = std::make_shared<Liveness>(Liveness{this});
    return life_;
}

uint64_t SceneObject::NextLayoutStamp() {
    static std::atomic<uint64_t> last{0};
    // The first stamp is 1. Relaxed order is enough, as only uniqueness matters and no other data
    // is published through the counter.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SceneObject::MarkRectChanged() {
    const uint64_t stamp = NextLayoutStamp();
    for (SceneObject* n = this; n; n = n->parent_) n->layoutStamp_ = stamp;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> child) {
    assert(runtime_ && "objects are created under a node of a runtime");
    SceneObject* raw = child.get();
    raw->parent_ = this;
    raw->runtime_ = runtime_;
    // A child added to a node already marked for destruction counts as marked too, so Destroy and
    // StartRoutine ignore it.
    raw->destroying_ = destroying_;
    raw->activeInHierarchy_ = activeInHierarchy_ && raw->activeSelf_;
    children_.push_back(std::move(child));
    raw->MarkRectChanged();
    runtime_->TreeChanged();
    // Comes last because the create and shown hooks may run inside this call and need the parent,
    // runtime and activity set above.
    runtime_->Created(raw);
}

size_t SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const size_t from = SiblingIndex();
    // The list holds at least this node, so the subtraction cannot wrap. The index is the final
    // position: moving b from 1 to 3 in a, b, c, d leaves a, c, d and then inserts b at the end.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    MarkRectChanged();
    runtime_->TreeChanged();
}

bool SceneObject::SetParent(SceneObject* newParent) {
    if (!newParent || !parent_ || isRoot_ || newParent == parent_) return newParent == parent_;
    if (destroying_ || newParent->destroying_ || newParent->runtime_ != runtime_) return false;
    for (SceneObject* p = newParent; p; p = p->parent_) {
        if (p == this) return false;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    auto self = std::move(*it);
    siblings.erase(it);
    // Stamps the old ancestors while parent_ still leads to them; the later call walks only the
    // new chain.
    parent_->MarkRectChanged();
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    MarkRectChanged();
    runtime_->TreeChanged();
    RefreshActive(newParent->activeInHierarchy_);
    return true;
}

SceneObject* SceneObject::Find(const std::string& path) const {
    const SceneObject* node = this;
    size_t start = 0;
    while (node && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        const SceneObject* next = nullptr;
        // The first match at each level is final, with no backtracking: given two children named
        // Panel, "Panel/OK" looks for OK in the first only.
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        node = next;
        start = end + 1;
    }
    return const_cast<SceneObject*>(node == this ? nullptr : node);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    MarkRectChanged();
    // A root has no parent to take its activity from; going on would pass false and hide the whole
    // tree.
    if (isRoot_) return;
    RefreshActive(parent_ && parent_->activeInHierarchy_);
}

void SceneObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    runtime_->TreeChanged();
    if (created_ && !destroying_) {
        if (now) {
            if (!started_) runtime_->pendingStart_.push_back(Ref<SceneObject>(this));
            OnShown();
        } else {
            StopAllRoutines();
            OnHidden();
        }
    }
    // A hook above may have changed this object again; children follow whatever holds now.
    std::vector<SceneObject*> children;
    children.reserve(children_.size());
    for (auto& c : children_) children.push_back(c.get());
    for (SceneObject* c : children) {
        // Skips a child that a hook has moved elsewhere; SetParent has already refreshed it there.
        if (c->parent_ == this) c->RefreshActive(activeInHierarchy_);
    }
}

bool SceneObject::IsPersistent() const {
    const SceneObject* node = this;
    while (node->parent_) node = node->parent_;
    return runtime_ && node == &runtime_->PersistentRoot();
}

void SceneObject::MakePersistent() {
    if (!runtime_ || isRoot_ || IsPersistent()) return;
    SetParent(&runtime_->PersistentRoot());
}

Routine SceneObject::StartRoutine(Routine routine, const char* function, const char* file, int line) {
    auto frame = routine.frame_;
    if (!frame || frame->handle.done() || frame->running) return routine;
    if (!runtime_ || destroying_ || !activeInHierarchy_) return routine;
    if (frame->name.empty()) {
        frame->name = std::string(function) + " (" + file + ":" + std::to_string(line) + ")";
    }
    frame->running = true;
    // Registered before the first step, so that a step which hides the owner also stops this
    // routine through StopAllRoutines.
    routines_.push_back(frame);
    if (!runtime_->StepRoutine(this, frame.get())) StopRoutine(routine);
    return routine;
}

void SceneObject::StopRoutine(const Routine& routine) {
    auto it = std::find(routines_.begin(), routines_.end(), routine.frame_);
    if (it == routines_.end()) return;
    (*it)->running = false;
    routines_.erase(it);
}

void SceneObject::StopAllRoutines() {
    for (auto& frame : routines_) frame->running = false;
    routines_.clear();
}

void SceneObject::Invoke(std::function<void()> fn, float seconds, std::string tag) {
    assert(runtime_);
    // The target is absolute frame time: at 2.0 s, a delay of 0.5 gives 2.5. Hiding the object
    // stops its routines but leaves this entry in the list.
    runtime_->invokes_.push_back({Ref<SceneObject>(this), std::move(fn), runtime_->frameTime_ + seconds,
                                  runtime_->frameIndex_, std::move(tag)});
}

void SceneObject::CancelInvoke(const std::string& tag) {
    std::erase_if(runtime_->invokes_,
                  [&](const auto& inv) { return inv.owner.Get() == this && inv.tag == tag; });
}

void SceneObject::CancelInvoke() {
    std::erase_if(runtime_->invokes_, [&](const auto& inv) { return inv.owner.Get() == this; });
}

bool SceneObject::IsInvoking(const std::string& tag) const {
    return std::any_of(runtime_->invokes_.begin(), runtime_->invokes_.end(),
                       [&](const auto& inv) { return inv.owner.Get() == this && inv.tag == tag; });
}

void Destroy(SceneObject* object) {
    if (!object || object->destroying_ || object->isRoot_ || !object->runtime_) return;
    object->runtime_->MarkDestroy(object);
}

}  // namespace platform
