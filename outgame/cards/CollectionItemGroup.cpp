/*
 * Fills a fold-out group with one row per collection entry and shows or hides those rows. A tap on
 * a row is passed on to the callback stored in the group, and a tap on the title flips the flag
 * that IsShowMembers last set. The first fold state after filling comes from GameData, looked up
 * by the group's team number.
 */
#include "outgame/cards/CollectionItemGroup.h"

#include "core/GameData.h"
#include "ui/audio/AudioManager.h"

namespace morvane {

void CollectionItemGroup::SetCollectionItem(const std::vector<userCollection>& collections,
                                            std::vector<CollectionItemBase*>& rows,
                                            CollectionItem::OnClickDelegate click) {
    onClick = std::move(click);
    // Has to be set before the GameData lookup below, which uses it as the key.
    team = 1;
    if (goEmblem) goEmblem->SetActive(false);
    if (goMembers) {
        for (const userCollection& entry : collections) {
            auto* row = platform::Instantiate<CollectionItem>(itemTemplate, goMembers);
            if (!row) continue;
            row->SetData(entry, platform::Guard(RefAs<CollectionItemGroup>(),
                                                [](CollectionItemGroup& self, const MstIdolMember& member) {
                                                    if (self.onClick) self.onClick(member);
                                                }));
            rows.push_back(row);
        }
    }
    IsShowMembers(GameData::Instance().IsShowMembers(team));
}

void CollectionItemGroup::IsShowMembers(bool show) {
    isShowMembers = show;
    if (goMembers) goMembers->SetActive(show);
    // The arrow points up over open rows and down over folded ones.
    if (imgArrow) imgArrow->SetLocalRotation({0, 0, show ? 90.0f : 270.0f});
    // Folding changes the height the group needs in the list around it.
    MarkRectChanged();
}

void CollectionItemGroup::OnClickTitle() {
    AudioManager::PlayButtonSE();
    IsShowMembers(!isShowMembers);
}

}  // namespace morvane
