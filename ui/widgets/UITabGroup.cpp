/*
 * Numbers the tabs below a group in its first frame, then keeps their clickability in step with
 * the selection. A tab's click goes to OnSelect of the nearest group above it, which updates the
 * tabs before raising the event.
 */
#include "ui/widgets/UITabGroup.h"

#include "ui/widgets/UITab.h"

namespace morvane {

namespace {
void CollectTabs(platform::SceneObject& node, std::vector<UITab*>& out) {
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        platform::SceneObject* child = node.Child(i);
        // A tab goes in before the tabs nested under it, which makes index follow tree order.
        if (auto* tab = dynamic_cast<UITab*>(child)) out.push_back(tab);
        CollectTabs(*child, out);
    }
}
}  // namespace

void UITabGroup::OnFirstFrame() {
    tabs.clear();
    CollectTabs(*this, tabs);
    for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->index = static_cast<int>(i);
    Set(selected);
}

void UITabGroup::Set(int index) {
    selected = index;
    for (UITab* tab : tabs) tab->SetInteractable(tab->index != selected && !tab->isDisabled);
}

void UITabGroup::OnSelect(int index) {
    Set(index);
    const bool disabled = index >= 0 && index < static_cast<int>(tabs.size()) && tabs[index]->isDisabled;
    if (!disabled) onSelect.Invoke(index);
}

void UITab::OnFirstFrame() {
    for (platform::SceneObject* p = Parent(); p; p = p->Parent()) {
        if (auto* group = dynamic_cast<UITabGroup*>(p)) {
            tabGroup = group->RefAs<UITabGroup>();
            break;
        }
    }
    onClick.AddListener(platform::Guard(RefAs<UITab>(), [](UITab& self) {
        // The index is read at the click, so the group may number its tabs after this listener is
        // added.
        if (UITabGroup* group = self.tabGroup.Get()) group->OnSelect(self.index);
    }));
}

}  // namespace morvane
