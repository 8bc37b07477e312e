/*
 * Makes the prize tile for a player icon. Layout builds a framed face with an empty picture, and
 * Init requests the icon's sprite and takes the rarity from the master data.
 */
#include "outgame/events/GachaPrizeIcon.h"

#include "data/MasterData.h"
#include "platform/ui/Image.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/IconManager.h"

namespace morvane {

int GachaPrizeIcon::RarityOf(int iconRarity) {
    return iconRarity == 4 ? kRainbow : iconRarity == 2 || iconRarity == 3 ? kGold : kNormal;
}

platform::Template GachaPrizeIcon::Layout(int look) {
    return platform::Template([look](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* tile = parent.AddChild<GachaPrizeIcon>("GachaPrizeIcon");
        platform::SceneObject* face = BuildLook(*tile, look, kTap);
        Kit::Panel(*face, "Frame", Kit::Fill(), ThemePicture::Slot);
        tile->icon = Kit::Picture(*face, "icon", nullptr, Kit::Inset(12, 12, 12, 12));
        return tile;
    });
}

void GachaPrizeIcon::Init(const winPrize& given, OnTap tap) {
    // Comes before the request because it clears isReady; in the other order it could wipe out an
    // answer that had already arrived.
    GachaPrizeBase::Init(given, std::move(tap));
    rectTap = kTap;
    // Stays hidden until a sprite arrives, so the frame is empty meanwhile.
    if (icon) icon->SetActive(false);
    const platform::Ref<GachaPrizeIcon> self = RefAs<GachaPrizeIcon>();
    IconManager::GetPlayerIcon(prize.prizeId, [self](std::shared_ptr<platform::Sprite> sprite) {
        GachaPrizeIcon* tile = self.Get();
        if (!tile) return;
        // Set even when no sprite came, so that whoever waits for the tile is not held up by a
        // failed picture.
        tile->isReady = true;
        if (tile->icon && sprite) {
            tile->icon->SetSprite(std::move(sprite));
            tile->icon->SetActive(true);
        }
    });
    const auto& icons = MasterData::Instance().mstIconList;
    // An icon missing from the master data leaves rarityType unchanged; on a new tile that is 0,
    // which opens as plain.
    if (const MstIcon* master = icons ? icons->FindById(prize.prizeId) : nullptr)
        rarityType = RarityOf(master->rarityType);
}

}  // namespace morvane
