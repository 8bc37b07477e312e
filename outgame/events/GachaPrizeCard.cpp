/*
 * Makes the prize tile for a card. Layout builds the tile with an empty card widget on its face,
 * and Init later fills that widget from the prize's card and derives the rarity that the base
 * class opens by. isReady tells when the face can be shown.
 */
#include "outgame/events/GachaPrizeCard.h"

#include "data/MasterData.h"
#include "platform/runtime/Runtime.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {

int GachaPrizeCard::RarityOf(int cardRarity) {
    return cardRarity >= 9 && cardRarity <= 10  ? kRainbow
           : cardRarity >= 5 && cardRarity <= 8 ? kGold
                                                : kNormal;
}

platform::Template GachaPrizeCard::Layout(int look) {
    return platform::Template([look](platform::SceneObject& parent) -> platform::SceneObject* {
        auto* tile = parent.AddChild<GachaPrizeCard>("GachaPrizeCard");
        platform::SceneObject* face = BuildLook(*tile, look, kTap);
        tile->instanceCard =
            platform::Instantiate<Common_Card>(Common_Card::Standard(Common_Card_Base::card_small), face);
        if (tile->instanceCard) tile->instanceCard->Rect() = Kit::Fill();
        return tile;
    });
}

void GachaPrizeCard::Init(const winPrize& given, OnTap tap) {
    // Has to come first: it stores the prize used for the lookup and clears isReady, which the
    // steps below set.
    GachaPrizeBase::Init(given, std::move(tap));
    rectTap = kTap;
    const auto& cards = MasterData::Instance().mstIdolCardList;
    const MstIdolCard* card = cards ? cards->FindByCardId(prize.prizeId) : nullptr;
    if (!instanceCard || !card) {
        // Nothing to wait for: the tile opens on an empty face.
        isReady = true;
        return;
    }
    rarityType = RarityOf(card->rarityType);
    // isReady is set by the widget's callback, which may come later; Guard ties it to the tile,
    // which may be gone by then.
    instanceCard->SetCardData(
        card, nullptr,
        platform::Guard(RefAs<GachaPrizeCard>(), [](GachaPrizeCard& self) { self.isReady = true; }), nullptr,
        true);
}

}  // namespace morvane
