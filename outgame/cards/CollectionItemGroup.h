#pragma once

#include <vector>

#include "outgame/cards/CollectionItem.h"
#include "platform/runtime/Template.h"
#include "platform/ui/LayoutGroup.h"

namespace morvane {

// A fold-out group of member rows under a title; tapping the title folds or unfolds the rows.
class CollectionItemGroup : public platform::VerticalLayoutGroup {
public:
    using VerticalLayoutGroup::VerticalLayoutGroup;

    int team = 0;
    bool isShowMembers = true;
    platform::SceneObject* goEmblem = nullptr;
    platform::SceneObject* goMembers = nullptr;
    platform::SceneObject* imgArrow = nullptr;
    platform::Template itemTemplate;
    CollectionItem::OnClickDelegate onClick;

    // One row per entry, in order, appended to rows as well; the whole reply forms one group.
    void SetCollectionItem(const std::vector<userCollection>& collections,
                           std::vector<CollectionItemBase*>& rows, CollectionItem::OnClickDelegate click);
    void IsShowMembers(bool show);
    void OnClickTitle();
};

}  // namespace morvane
