#include "ui/widgets/MenuSceneHierarchyLineUp.h"

#include <algorithm>

namespace morvane {

void MenuSceneHierarchyLineUp::LineUp() {
    hierarchyIndexDatas.clear();
    std::vector<bool> taken(objectNames.size(), false);
    for (size_t c = 0; c < ChildCount(); ++c) {
        platform::SceneObject* child = Child(c);
        const auto it = std::find(objectNames.begin(), objectNames.end(), child->Name());
        if (it == objectNames.end()) continue;
        const auto position = static_cast<size_t>(it - objectNames.begin());
        if (taken[position]) continue;  // one object per name
        taken[position] = true;
        hierarchyIndexDatas.push_back({child, static_cast<int>(position)});
    }
    // The listed objects take the first places in list order (with every name present these are the
    // list positions themselves); objects not listed follow them.
    std::sort(hierarchyIndexDatas.begin(), hierarchyIndexDatas.end(),
              [](const HierarchyIndexData& a, const HierarchyIndexData& b) { return a.index < b.index; });
    for (size_t k = 0; k < hierarchyIndexDatas.size(); ++k) hierarchyIndexDatas[k].object->SetSiblingIndex(k);
}

}  // namespace morvane
