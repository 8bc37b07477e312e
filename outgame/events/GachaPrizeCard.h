#pragma once

#include "outgame/events/GachaPrizeBase.h"
#include "platform/runtime/Template.h"

namespace morvane {

class Common_Card;

// A card prize tile: its face is the drawn card, and its rarity comes from the card's.
class GachaPrizeCard : public GachaPrizeBase {
public:
    static constexpr platform::Vec2 kTap{0.9f, 1.3f};

    using GachaPrizeBase::GachaPrizeBase;
    static platform::Template Layout(int look);
    // 2 for rarities 5 to 8, 3 for 9 and 10, else 1.
    static int RarityOf(int cardRarity);

    Common_Card* instanceCard = nullptr;

    void Init(const winPrize& prize, OnTap onTap) override;
};

}  // namespace morvane
