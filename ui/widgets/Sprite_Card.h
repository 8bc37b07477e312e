#pragma once

#include <optional>

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Template.h"
#include "ui/widgets/Common_Card_Base.h"

namespace morvane {

// The card picture drawn as a sprite, for scenes drawn with sprites (the table's seat plates, the
// gacha draw). A card without a picture shows no sprite at all. The owner may order the whole card
// among other sprites through its sorting group.
class Sprite_Card : public Common_Card_Base {
public:
    // Orders every sprite of the card as one.
    struct SortingGroup {
        int sortingOrder = 0;
    };

    using Common_Card_Base::Common_Card_Base;

    platform::SpriteRenderer* imgCard = nullptr;
    std::optional<SortingGroup> sortingGroup;

    // Sets the group's order on every sprite of the card; nothing without a sorting group.
    void SerSortingOrder(int order);

    // A card of that size with a sorting group at that order.
    static platform::Template Standard(CARDSIZE size, int sortingOrder = 0);

protected:
    void OnLoadSprite(std::shared_ptr<platform::Sprite> sprite) override;
};

}  // namespace morvane
