#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "data/userCollection.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"

namespace morvane {

// A row of the collection screen: a member's row or the archive row. Rows are layout elements so
// that the screen's list stacks them by their height.
class CollectionItemBase : public platform::LayoutElement {
public:
    using LayoutElement::LayoutElement;

    platform::SceneObject* goLock = nullptr;
    // The row's member; null for the archive row.
    std::shared_ptr<const MstIdolMember> mstIdol;
    // Owned cards shown on the row.
    int userCnt = 0;
    bool isArchive = false;

    void ActiveLockIcon(bool active) {
        if (goLock) goLock->SetActive(active);
    }
};

// A member's row: photo, names, the owned cards per rarity tier and the new mark.
class CollectionItem : public CollectionItemBase {
public:
    using OnClickDelegate = std::function<void(const MstIdolMember& member)>;

    using CollectionItemBase::CollectionItemBase;

    platform::Image* imgMember = nullptr;
    platform::Text* txtName = nullptr;
    platform::Text* txtRomaji = nullptr;
    // N/N+, R/R+, SR/SR+, UR/UR+, SEC/SEC+.
    std::array<platform::Text*, 5> txtCardStock{};
    platform::SceneObject* goNew = nullptr;

    std::optional<userCollection> collection;
    bool hasNew = false;
    OnClickDelegate onClick;

    // The member's number of cards in the master data; 0 without data.
    int mstCnt() const { return collection ? collection->mstCardCnt : 0; }

    void SetData(const userCollection& entry, OnClickDelegate click);
    // The row's tap: the callback, then the new mark is cleared on the server.
    void OnClick();
    // The owned cards per tier; rarities outside 1 to 10 are not counted.
    static std::array<int, 5> CardStock(const userCollection& entry);

private:
    void SetCardStock(const userCollection& entry);
};

// The row of the graduated members' cards.
class CollectionArchiveItem : public CollectionItemBase {
public:
    using OnClickDelegate = std::function<void()>;

    using CollectionItemBase::CollectionItemBase;

    platform::Text* txtCount = nullptr;
    OnClickDelegate onClick;

    void SetData(int archiveCardCnt, OnClickDelegate click);
    void OnClick();
};

}  // namespace morvane
