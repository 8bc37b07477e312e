#pragma once

#include "outgame/events/GachaPrizeBase.h"
#include "platform/runtime/Template.h"

namespace platform {
class Image;
}

namespace morvane {

// An icon prize tile: its face is the drawn player icon, and its rarity comes from the icon's.
class GachaPrizeIcon : public GachaPrizeBase {
public:
    static constexpr platform::Vec2 kTap{1.2f, 1.2f};

    using GachaPrizeBase::GachaPrizeBase;
    static platform::Template Layout(int look);
    // 2 for rarities 2 and 3, 3 for 4, else 1.
    static int RarityOf(int iconRarity);

    platform::Image* icon = nullptr;

    void Init(const winPrize& prize, OnTap onTap) override;
};

}  // namespace morvane
