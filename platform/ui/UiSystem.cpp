/*
 * Turns queued pointer, text and key reports into handler calls, and works out where every graphic
 * lies. The events stage runs ProcessInput, which first refreshes the layout and then handles the
 * reports in order; the layout stage runs LayoutNow again. The layout pass finds the root
 * canvases, reuses the records of those that did not change, and leaves lists of targets, clips
 * and groups. Raycast reads these lists, so hits are only as fresh as the last pass. One event_
 * object carries the state of a press from down to up.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/NodeTraits.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

std::vector<std::pair<const Runtime*, UiSystem*>>& Registry() {
    static std::vector<std::pair<const Runtime*, UiSystem*>> registry;
    return registry;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Writes the fitted size into the node's rect, so it must run before that rect is resolved against
// the parent. An unconstrained axis is left alone.
void ApplyFit(SceneObject& node) {
    auto* source = AsLayoutSource(node);
    if (!source) return;
    for (int axis = 0; axis < 2; ++axis) {
        const SizeFit fit = axis == 0 ? source->horizontalFit : source->verticalFit;
        if (fit == SizeFit::Unconstrained) continue;
        const LayoutSizes s = source->GetLayoutSizes(axis);
        float& size = axis == 0 ? node.Rect().sizeDelta.x : node.Rect().sizeDelta.y;
        size = fit == SizeFit::MinSize ? s.min : s.preferred;
        // A fitted node keeps its anchors together so that the size delta is its size.
        if (axis == 0)
            node.Rect().anchorMax.x = node.Rect().anchorMin.x;
        else
            node.Rect().anchorMax.y = node.Rect().anchorMin.y;
    }
}

bool SameMatrix(const Affine& a, const Affine& b) {
    return std::equal(&a.m[0][0], &a.m[0][0] + 12, &b.m[0][0]);
}

// Carries the ray into the node's own space, where its surface is z = 0, and gives the hit in
// local coordinates.
bool LocalHit(const Affine& inverse, const Ray& ray, Vec2& local) {
    return RayHitsPlaneZ0({inverse.Apply(ray.origin), inverse.ApplyVector(ray.direction)}, local);
}

}  // namespace

// The hooks and the registry hold this pointer, so the destructor has to take all three back while
// the runtime still lives.
UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime) {
    Registry().emplace_back(&runtime, this);
    eventsHook_ = runtime.AddStageHook(Runtime::Stage::Events, [this] { ProcessInput(); });
    layoutHook_ = runtime.AddStageHook(Runtime::Stage::Layout, [this] { LayoutNow(); });
}

UiSystem::~UiSystem() {
    runtime_.RemoveStageHook(eventsHook_);
    runtime_.RemoveStageHook(layoutHook_);
    std::erase_if(Registry(), [this](const auto& e) { return e.second == this; });
}

UiSystem* UiSystem::Of(const Runtime* runtime) {
    if (!runtime) return nullptr;
    for (const auto& [r, ui] : Registry()) {
        if (r == runtime) return ui;
    }
    return nullptr;
}

// The post calls only queue a report. Fields that an action does not use are filled with values
// that ProcessInput does not read for it, such as the key here.
void UiSystem::PostPointerDown(Vec2 screen, int pointerId) {
    reports_.push_back({Action::Down, screen, pointerId, {}, UiKey::Enter});
}
void UiSystem::PostPointerMove(Vec2 screen, int pointerId) {
    reports_.push_back({Action::Move, screen, pointerId, {}, UiKey::Enter});
}
void UiSystem::PostPointerUp(Vec2 screen, int pointerId) {
    reports_.push_back({Action::Up, screen, pointerId, {}, UiKey::Enter});
}
void UiSystem::PostText(std::string utf8) {
    reports_.push_back({Action::Text, {}, 0, std::move(utf8), UiKey::Enter});
}
void UiSystem::PostKey(UiKey key) {
    reports_.push_back({Action::Key, {}, 0, {}, key});
}

void UiSystem::SetFocus(SceneObject* node) {
    SceneObject* old = focused_.Get();
    if (old == node) return;
    // The new focus is stored before the old node is told, so its OnFocusLost already sees the new
    // state.
    focused_ = Ref<SceneObject>(node);
    if (auto* receiver = dynamic_cast<TextInputReceiver*>(old)) receiver->OnFocusLost();
}

void UiSystem::ProcessInput() {
    // Cleared on every events step, even without reports, so each flag lasts until the next one.
    wentDown_ = wentUp_ = false;
    if (!reports_.empty()) {
        // Code between frames may have moved or created widgets: hit against the tree as it is now.
        LayoutNow();
        // The queue is taken out first, so reports posted by a handler wait for the next events
        // step and cannot prolong this loop.
        auto reports = std::move(reports_);
        reports_.clear();
        for (const Report& r : reports) {
            switch (r.action) {
                case Action::Down:
                    HandleDown(r.position, r.pointerId);
                    break;
                case Action::Move:
                    HandleMove(r.position, r.pointerId);
                    break;
                case Action::Up:
                    HandleUp(r.position, r.pointerId);
                    break;
                case Action::Text:
                    if (auto* receiver = dynamic_cast<TextInputReceiver*>(focused_.Get()))
                        receiver->OnTextInput(r.text);
                    break;
                case Action::Key:
                    if (auto* receiver = dynamic_cast<TextInputReceiver*>(focused_.Get()))
                        receiver->OnKeyInput(r.key);
                    break;
            }
        }
    }
    // Runs without reports too, since a pointer held still sends none.
    CheckLongPress();
}

void UiSystem::HandleDown(Vec2 p, int id) {
    if (pressed_) return;
    Graphic* hit = Raycast(p);
    event_ = PointerEvent{};
    event_.pointerId = id;
    event_.position = event_.pressPosition = p;
    event_.pressRealTime = runtime_.GetClock().RealTime();
    event_.eligibleForClick = true;
    event_.hit = event_.pressHit = Ref<SceneObject>(hit);
    pressed_ = wentDown_ = true;
    longPressed_ = false;
    pointerPosition_ = p;
    UpdateHover(hit);

    // Each kind of handler is looked up separately, so a press may send down, click, long press
    // and drag to different nodes.
    SceneObject* down = HandlerAbove<PointerDownHandler>(hit);
    SceneObject* click = HandlerAbove<PointerClickHandler>(hit);
    clickTarget_ = Ref<SceneObject>(click);
    longPressTarget_ = Ref<SceneObject>(HandlerAbove<LongPressHandler>(hit));
    event_.pointerDrag = Ref<SceneObject>(HandlerAbove<DragHandler>(hit));
    // With no down handler, the click target stands in as the pressed node, so it can still
    // receive OnPointerUp.
    event_.pointerPress = Ref<SceneObject>(down ? down : click);
    // A press anywhere but on the focused node takes the focus away from it.
    if (SceneObject* focused = focused_.Get()) {
        bool inside = false;
        for (SceneObject* n = hit; n; n = n->Parent()) inside = inside || n == focused;
        if (!inside) SetFocus(nullptr);
    }
    // Comes after the focus was cleared, so a node that takes the focus in its down handler keeps
    // it.
    if (down) dynamic_cast<PointerDownHandler*>(down)->OnPointerDown(event_);
}

void UiSystem::HandleMove(Vec2 p, int id) {
    // Moves count only during a press, so nothing is hovered while no pointer is down.
    if (!pressed_ || id != event_.pointerId) return;
    event_.delta = {p.x - event_.position.x, p.y - event_.position.y};
    event_.position = pointerPosition_ = p;
    Graphic* hit = Raycast(p);
    event_.hit = Ref<SceneObject>(hit);
    UpdateHover(hit);
    SceneObject* drag = event_.pointerDrag.Get();
    // The distance is measured from the press, not from the last report. With a threshold of 10, a
    // press at (100, 100) becomes a drag at (106, 108), exactly 10 pixels away. From then on the
    // press can no longer click.
    if (!event_.dragging && drag && Distance(p, event_.pressPosition) >= dragThreshold) {
        event_.dragging = true;
        event_.eligibleForClick = false;
        if (auto* begin = dynamic_cast<BeginDragHandler*>(drag)) begin->OnBeginDrag(event_);
        SceneObject* press = event_.pointerPress.Get();
        if (press && press != drag) {
            // When another node takes over the drag, the pressed node gets its OnPointerUp now.
            // Clearing pointerPress keeps HandleUp from sending a second one.
            if (auto* up = dynamic_cast<PointerUpHandler*>(press)) up->OnPointerUp(event_);
            event_.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also reaches OnDrag, with the delta since the previous report
    // only. The drag node is fetched again because OnBeginDrag may have changed things.
    if (event_.dragging && (event_.delta.x != 0 || event_.delta.y != 0)) {
        if (auto* handler = dynamic_cast<DragHandler*>(event_.pointerDrag.Get())) handler->OnDrag(event_);
    }
}

void UiSystem::HandleUp(Vec2 p, int id) {
    if (!pressed_ || id != event_.pointerId) return;
    event_.delta = {p.x - event_.position.x, p.y - event_.position.y};
    event_.position = pointerPosition_ = p;
    Graphic* hit = Raycast(p);
    event_.hit = Ref<SceneObject>(hit);
    // Changed before any handler runs, so handlers already see the pointer as released.
    pressed_ = false;
    wentUp_ = true;
    if (auto* up = dynamic_cast<PointerUpHandler*>(event_.pointerPress.Get())) up->OnPointerUp(event_);
    SceneObject* click = clickTarget_.Get();
    // A click needs the release to lead to the same click handler as the press, with no drag or
    // long press in between. A link in the text under the pointer goes first and replaces the
    // click.
    if (event_.eligibleForClick && click && HandlerAbove<PointerClickHandler>(hit) == click) {
        Vec2 local;
        auto* text = dynamic_cast<Text*>(hit);
        const bool onLink = text && ScreenPointToLocalPoint(*text, p, local) && text->ClickLinkAt(local);
        if (!onLink) dynamic_cast<PointerClickHandler*>(click)->OnPointerClick(event_);
    } else if (event_.eligibleForClick && !click) {
        Vec2 local;
        if (auto* text = dynamic_cast<Text*>(hit); text && ScreenPointToLocalPoint(*text, p, local)) {
            text->ClickLinkAt(local);
        }
    }
    // The drop target is told before the dragged node, so OnDrop runs while the drag has not yet
    // ended for its source.
    if (event_.dragging) {
        if (auto* drop = dynamic_cast<DropHandler*>(HandlerAbove<DropHandler>(hit))) drop->OnDrop(event_);
        if (auto* end = dynamic_cast<EndDragHandler*>(event_.pointerDrag.Get())) end->OnEndDrag(event_);
    }
    // A touch leaves the screen: everything it was over is exited.
    UpdateHover(nullptr);
    Reset();
}

// Lets go of the nodes of the finished press. The other event fields keep their values until
// HandleDown starts a new event.
void UiSystem::Reset() {
    event_.pointerPress = nullptr;
    event_.pointerDrag = nullptr;
    event_.dragging = false;
    clickTarget_ = nullptr;
    longPressTarget_ = nullptr;
}

void UiSystem::CheckLongPress() {
    if (!pressed_ || longPressed_ || event_.dragging) return;
    auto* handler = dynamic_cast<LongPressHandler*>(longPressTarget_.Get());
    if (!handler) return;
    // The small addition absorbs rounding: for a limit of 0.5, an elapsed 0.4999999999 already
    // counts.
    if (runtime_.GetClock().RealTime() - event_.pressRealTime + 1e-9 < handler->LongPressSeconds()) return;
    longPressed_ = true;
    // The release after a long press must not click as well.
    event_.eligibleForClick = false;
    handler->OnLongPress(event_);
}

void UiSystem::UpdateHover(SceneObject* hit) {
    std::vector<SceneObject*> now;
    for (SceneObject* n = hit; n; n = n->Parent()) now.push_back(n);
    std::vector<Ref<SceneObject>> next;
    next.reserve(now.size());
    for (SceneObject* n : now) next.emplace_back(n);
    // Exits for nodes no longer under the pointer (innermost first), then enters (outermost first).
    const auto old = hovered_;
    // Stored before the callbacks, which work from the old and new chains. Moving from one button
    // to another in the same panel exits the first and enters the second, while the panel, being
    // in both chains, hears nothing.
    hovered_ = next;
    for (const auto& ref : old) {
        SceneObject* n = ref.Get();
        if (!n || std::find(now.begin(), now.end(), n) != now.end()) continue;
        if (auto* exit = dynamic_cast<PointerExitHandler*>(n)) exit->OnPointerExit(event_);
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const bool was = std::any_of(old.begin(), old.end(), [&](const auto& r) { return r.Get() == *it; });
        if (was) continue;
        if (auto* enter = dynamic_cast<PointerEnterHandler*>(*it)) enter->OnPointerEnter(event_);
    }
}

// ---- layout pass and hit testing ----

void UiSystem::FindCanvases(const SceneObject& node, const Affine& world) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const SceneObject* child = node.Child(i);
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        // The search stops at a canvas, so one nested inside it is laid out as part of it. The
        // stored map is that of the parent; the canvas's own placement is added by CanvasMatrix.
        if (TraitsOf(*child).canvas) {
            found_.emplace_back(static_cast<Canvas*>(const_cast<SceneObject*>(child)), world);
            continue;
        }
        const Transform& t = child->LocalTransform();
        FindCanvases(*child, world * Affine::FromTransform(t.position, t.rotation, t.scale));
    }
}

void UiSystem::LayoutNow() {
    found_.clear();
    for (SceneObject* root : {&runtime_.PersistentRoot(), &runtime_.SceneRoot()})
        FindCanvases(*root, Affine{});
    auto previous = std::move(layouts_);
    layouts_.clear();
    canvases_.clear();
    relaid_ = 0;
    for (size_t i = 0; i < found_.size(); ++i) {
        Canvas* canvas = found_[i].first;
        canvases_.push_back(canvas);
        // Canvases are usually found in the same order as last time.
        auto it = i < previous.size() && previous[i].canvas == canvas
                      ? previous.begin() + static_cast<std::ptrdiff_t>(i)
                      : std::find_if(previous.begin(), previous.end(),
                                     [canvas](const CanvasLayout& l) { return l.canvas == canvas; });
        // Taking over the old record keeps its results when nothing changed, and its list memory
        // when it is laid out again.
        CanvasLayout laid;
        if (it != previous.end()) laid = std::move(*it);
        laid.canvas = canvas;
        if (it == previous.end() || !Unchanged(laid, found_[i].second)) {
            LayoutCanvas(laid, found_[i].second);
            ++relaid_;
        }
        // Needed for reused records too, since alpha, enabled and raycast flags are read here and
        // do not count as layout inputs.
        RefreshHits(laid);
        layouts_.push_back(std::move(laid));
    }
    // Front to back: overlays before the others, higher sorting order first, later-found first on ties.
    canvasOrder_.resize(canvases_.size());
    for (size_t i = 0; i < canvasOrder_.size(); ++i) canvasOrder_[i] = static_cast<int>(i);
    // The indices refer to the order in which canvases were found, which layouts_ keeps. Therefore
    // canvases_ may be put in front-to-back order only after this sort.
    std::stable_sort(canvasOrder_.begin(), canvasOrder_.end(), [this](int a, int b) {
        const Canvas* ca = canvases_[a];
        const Canvas* cb = canvases_[b];
        if (ca->IsOverlay() != cb->IsOverlay()) return ca->IsOverlay();
        if (ca->sortingOrder != cb->sortingOrder) return ca->sortingOrder > cb->sortingOrder;
        return a > b;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(canvases_.size());
    for (int i : canvasOrder_) ordered.push_back(canvases_[i]);
    canvases_ = std::move(ordered);
}

size_t UiSystem::LaidGraphicCount() const {
    size_t n = 0;
    for (const CanvasLayout& l : layouts_) n += l.targets.size();
    return n;
}

bool UiSystem::Unchanged(const CanvasLayout& laid, const Affine& parentWorld) {
    // The stamp first: only while it holds are the sizers known to be alive.
    const Canvas& canvas = *laid.canvas;
    if (laid.stamp != canvas.LayoutStamp() || !SameMatrix(laid.parentWorld, parentWorld)) return false;
    if (!SameMatrix(laid.world, canvas.CanvasMatrix(parentWorld)) || !(laid.rect == canvas.CanvasRect()))
        return false;
    // Collects into a member buffer, so an unchanged canvas can be checked without a new
    // allocation each pass.
    LayoutInputs(laid.sizers, inputs_);
    return inputs_ == laid.inputs;
}

// Flattens what the sizers read into one list, compared value by value with that of the last
// layout. A source with a fit on either axis adds 8 numbers, two fits and three sizes per axis; an
// unconstrained one adds just the two fits.
void UiSystem::LayoutInputs(const std::vector<Sizer>& sizers, std::vector<float>& out) {
    out.clear();
    for (const auto& [group, source] : sizers) {
        if (group) group->AppendLayoutInputs(out);
        if (!source) continue;
        out.insert(out.end(),
                   {static_cast<float>(source->horizontalFit), static_cast<float>(source->verticalFit)});
        if (source->horizontalFit == SizeFit::Unconstrained && source->verticalFit == SizeFit::Unconstrained)
            continue;
        for (int axis = 0; axis < 2; ++axis) {
            const LayoutSizes s = source->GetLayoutSizes(axis);
            out.insert(out.end(), {s.min, s.preferred, s.flexible});
        }
    }
}

void UiSystem::RefreshHits(CanvasLayout& laid) {
    // One forward loop is enough, as a parent group is listed before the groups inside it. An
    // alpha of 0.5 inside another 0.5 gives 0.25, but stays 0.5 if the inner group ignores its
    // parents.
    for (Group& g : laid.groups) {
        const bool own = g.group->ignoreParentGroups || g.parent < 0;
        const float alpha = own ? 1.0f : laid.groups[g.parent].alpha;
        const bool blocks = own || laid.groups[g.parent].blocks;
        g.alpha = alpha * g.group->alpha;
        g.blocks = blocks && g.group->blocksRaycasts;
    }
    for (Target& t : laid.targets) {
        const Group* g = t.group >= 0 ? &laid.groups[t.group] : nullptr;
        t.graphic->inheritedAlpha_ = g ? g->alpha : 1.0f;
        t.hittable = t.graphic->enabled && t.graphic->raycastTarget && (!g || g->blocks) && t.invertible;
    }
}

// Walks the canvas depth first with an explicit stack, parents before children, and refills the
// record's lists. Each entry carries the rect, world map, clip and group that it inherits.
void UiSystem::LayoutCanvas(CanvasLayout& laid, const Affine& parentWorld) {
    Canvas& canvas = *laid.canvas;
    laid.targets.clear();
    laid.clips.clear();
    laid.groups.clear();
    laid.sizers.clear();
    stack_.clear();
    ApplyFit(canvas);
    laid.parentWorld = parentWorld;
    laid.world = canvas.CanvasMatrix(parentWorld);
    laid.rect = canvas.CanvasRect();
    // The canvas itself is the first entry; its children follow with the canvas as parent.
    auto visit = [&](SceneObject& node, const Rect2& rect, const Affine& world, int clip, int group) {
        const NodeTraits traits = TraitsOf(node);
        if (traits.canvasGroup) {
            laid.groups.push_back({static_cast<const CanvasGroup*>(&node), group, 1, true});
            group = static_cast<int>(laid.groups.size()) - 1;
        }
        if (traits.layoutGroup || traits.layoutSourceOffset >= 0) {
            laid.sizers.push_back({traits.layoutGroup ? static_cast<const LayoutGroup*>(&node) : nullptr,
                                   AsLayoutSource(node)});
        }
        // Must run before the children are taken from the stack, because their rects are resolved
        // only then.
        if (traits.layoutGroup) static_cast<LayoutGroup&>(node).ArrangeChildren(rect);
        Affine inverse;
        // The inverse is worked out only where hit testing needs it. A graphic flattened by a zero
        // scale stays in the targets but cannot be hit.
        const bool invertible = (traits.graphic || traits.clips) && world.Inverse(inverse);
        if (traits.graphic) {
            auto* graphic = static_cast<Graphic*>(&node);
            graphic->laidRect_ = rect;
            graphic->laidWorld_ = world;
            laid.targets.push_back({graphic, inverse, clip, group, invertible, false});
        }
        // Comes after the node's own target was added, so a clip limits the nodes below it but not
        // the graphic on the same node.
        if (invertible && traits.clips) {
            laid.clips.push_back({inverse, rect, clip});
            clip = static_cast<int>(laid.clips.size()) - 1;
        }
        // Pushed last to first, so the first child is visited first, with its whole subtree before
        // the next sibling. Targets thus run from back to front.
        for (size_t i = node.ChildCount(); i-- > 0;) {
            SceneObject* child = node.Child(i);
            if (!child->ActiveSelf() || child->IsDestroying()) continue;
            stack_.push_back({child, rect, world, clip, group});
        }
    };
    visit(canvas, laid.rect, laid.world, -1, -1);
    while (!stack_.empty()) {
        const Pending p = stack_.back();
        stack_.pop_back();
        // The fit comes after the parent arranged its children, so on a fitted axis the node's own
        // size wins.
        ApplyFit(*p.node);
        const SceneObject& node = *p.node;
        const Rect2 rect = ChildRect(node.Rect(), p.parentRect);
        const Affine world = p.parentWorld * ChildMatrix(node, p.parentRect);
        visit(*p.node, rect, world, p.clip, p.group);
    }
    // Taken after the pass: its own writes to the rects are part of the layout, not changes to it.
    laid.stamp = canvas.LayoutStamp();
    // Read after the pass as well, so the next comparison starts from the settled values.
    LayoutInputs(laid.sizers, laid.inputs);
}

bool UiSystem::ClipContains(const CanvasLayout& laid, int clip, const Ray& ray) {
    // Climbs from the innermost clip to the outermost, with -1 as the end. The point must lie
    // within every one, each tested in its own space.
    for (; clip >= 0; clip = laid.clips[clip].parent) {
        Vec2 local;
        if (!LocalHit(laid.clips[clip].inverse, ray, local) || !laid.clips[clip].rect.Contains(local))
            return false;
    }
    return true;
}

// Exactly one of the two outputs is used: with first set, the search ends at the frontmost hit;
// otherwise all must be given and collects every hit.
void UiSystem::RaycastInto(Vec2 screen, std::vector<Graphic*>* all, Graphic** first) const {
    for (const int canvasIndex : canvasOrder_) {
        const CanvasLayout& laid = layouts_[canvasIndex];
        Ray ray;
        if (!laid.canvas->ScreenRay(screen, ray)) continue;
        // Goes backwards, since later targets lie in front of earlier ones.
        for (size_t i = laid.targets.size(); i-- > 0;) {
            const Target& t = laid.targets[i];
            if (!t.hittable) continue;
            Vec2 local;
            if (!LocalHit(t.inverse, ray, local) || !t.graphic->HitsLocalPoint(local)) continue;
            if (!ClipContains(laid, t.clip, ray)) continue;
            if (first) {
                *first = t.graphic;
                return;
            }
            all->push_back(t.graphic);
        }
    }
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) const {
    std::vector<Graphic*> out;
    RaycastInto(screen, &out, nullptr);
    return out;
}

Graphic* UiSystem::Raycast(Vec2 screen) const {
    Graphic* hit = nullptr;
    RaycastInto(screen, nullptr, &hit);
    return hit;
}

}  // namespace platform
