/*
 * Runs a choice list whose popup is built on opening and destroyed on closing. Show places a
 * blocker and a list under the root canvas and keeps references to both; list_ alone tells whether
 * the dropdown is expanded. Clicks on the blocker or an item lead back to Hide, and an item then
 * goes through SetValue, which updates the caption before listeners hear of the change.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectGeometry.h"
#include "platform/ui/Text.h"

namespace platform {

void Dropdown::Set(int value, bool notify) {
    // With three options a value of 7 becomes 2 and -1 becomes 0; without options the value is 0.
    const int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    // Setting the current value again neither refreshes the caption nor notifies.
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    // The options are public and can shrink after a choice, so the index is checked again; an
    // index out of range leaves the caption blank.
    const OptionData* option = value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
    if (Text* caption = captionText.Get()) caption->SetText(option ? option->text : std::string());
    if (Image* image = captionImage.Get()) {
        image->SetSprite(option ? option->image : nullptr);
        image->enabled = option && option->image;
    }
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    Canvas* canvas = RootCanvasOf(*this);
    if (!canvas || IsExpanded() || options.empty()) return;
    // The blocker covers the canvas behind the list; a press on it closes the list.
    auto* blocker = canvas->AddChild<Button>("Blocker");
    blocker->Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    blocker->SetColor(Color::Clear());
    // The listeners hold a reference that they test before use, since the popup lives outside this
    // node's subtree.
    const Ref<Dropdown> self = RefAs<Dropdown>();
    blocker->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = Ref<SceneObject>(blocker);

    // The list hangs below the dropdown, in canvas units (the dropdown's own rotation is not followed).
    const NodeGeometry mine = GeometryOf(*this);
    const NodeGeometry canvasGeometry = GeometryOf(*canvas);
    Affine toCanvas;
    canvasGeometry.world.Inverse(toCanvas);
    // The corner goes from the dropdown's space to the world and from there into canvas space, so
    // the two may have different parents and scales.
    const Vec3 bottomLeft = toCanvas.Apply(mine.world.Apply({mine.rect.x, mine.rect.y, 0}));
    const Vec3 bottomRight = toCanvas.Apply(mine.world.Apply({mine.rect.XMax(), mine.rect.y, 0}));
    auto* list = canvas->AddChild<Image>("Dropdown List");
    const float height = itemHeight * static_cast<float>(options.size());
    list->Rect() = {{0.5f, 0.5f},
                    {0.5f, 0.5f},
                    {0, 1},
                    {bottomLeft.x, bottomLeft.y},
                    {bottomRight.x - bottomLeft.x, height}};
    list_ = Ref<SceneObject>(list);
    for (size_t i = 0; i < options.size(); ++i) {
        auto* item = list->AddChild<Button>("Item " + std::to_string(i));
        // Each item sits one height lower: at an itemHeight of 60 the offsets are 0, -60 and -120.
        item->Rect() = {{0, 1}, {1, 1}, {0.5f, 1}, {0, -itemHeight * static_cast<float>(i)}, {0, itemHeight}};
        auto* label = item->AddChild<Text>("Item Label", options[i].text);
        label->Rect() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
        // The label must not take the pointer, so that the press reaches the item's button.
        label->raycastTarget = false;
        label->richText = false;
        const int index = static_cast<int>(i);
        item->onClick.AddListener([self, index] {
            if (!self) return;
            // Closing first means that value listeners find the dropdown collapsed and may open it
            // again.
            self->Hide();
            self->SetValue(index);
        });
    }
}

void Dropdown::OnDestroyed() {
    // The list lives under the canvas, not under this node: it goes with it, unless already going.
    for (SceneObject* node : {list_.Get(), blocker_.Get()}) {
        if (node && !node->IsDestroying()) Destroy(node);
    }
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.Get()) Destroy(list);
    if (SceneObject* blocker = blocker_.Get()) Destroy(blocker);
    // Clearing the references makes IsExpanded() false at once, whenever the nodes themselves go
    // away.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace platform
