/*
 * Works out a deck's total bonus as the sum of its cards' bonus numbers times a factor given by
 * the icon. DeckTotal ties the steps together: CostumeMatch compares the favourite card's costume
 * with the icon's, DeckSum adds up the cards, IconFactor picks the factor, and Total multiplies
 * and rounds through GameData. Nothing is kept between calls.
 */
#include "outgame/cards/DeckBonus.h"

#include "core/GameData.h"
#include "data/MasterData.h"

namespace morvane {
namespace {

const MstIdolCard* FindCard(const MasterData& master, int cardId) {
    return master.mstIdolCardList ? master.mstIdolCardList->FindByCardId(cardId) : nullptr;
}

}  // namespace

std::optional<DeckBonus::IconData> DeckBonus::MakeIconData(int iconId, const MasterData& master) {
    // No icon and an unknown icon differ: the first gives nullopt and thus kNoIconFactor, the
    // second a default IconData whose own bonus is used.
    if (iconId <= 0) return std::nullopt;
    IconData data;
    const MstIcon* icon = master.mstIconList ? master.mstIconList->FindById(iconId) : nullptr;
    const MstIconRarityType* rarity = icon && master.mstIconRarityTypeList
                                          ? master.mstIconRarityTypeList->FindById(icon->rarityType)
                                          : nullptr;
    if (!rarity) return data;
    data.rarity = icon->rarityType;
    data.bonus = rarity->upSuicidePctgNum;
    if (data.rarity == kCostumeRarity) {
        data.costumeId = icon->costumeId;
        // The last three digits of a costume icon's id are its member, so 12003 belongs to member
        // 3.
        data.memberId = icon->iconId % 1000;
    }
    return data;
}

int64_t DeckBonus::IconFactor(const std::optional<IconData>& icon, bool costumeMatch, const GameData& game) {
    int64_t factor = icon ? icon->bonus : kNoIconFactor;
    // A match replaces the icon's own bonus; the count bonus below is added on top of whichever
    // applies.
    if (costumeMatch) factor = game.costumeUpSuicidePctg;
    if (icon && icon->rarity == kCostumeRarity) factor += game.IconCountBonus(icon->costumeId);
    return factor;
}

int64_t DeckBonus::DeckSum(int deckType, const std::vector<userIdolCard>& cards, int favouriteMember,
                           int favoriteBoost) {
    int32_t sum = 0;
    bool boosted = false;
    for (const userIdolCard& card : cards) {
        if (deckType == 1 && card.memberId != favouriteMember) continue;
        sum += card.suicidePctgNum;
        boosted = boosted || card.boostStatus != 0;
    }
    int64_t wide = sum;
    // One card in its bonus period raises the whole sum, and the division truncates: 333 at 150
    // gives 499.
    if (deckType != 1 && boosted) wide = wide * favoriteBoost / 100;
    return wide;
}

bool DeckBonus::CostumeMatch(const std::optional<IconData>& icon, int favouriteMember,
                             int64_t favouriteSerial, const std::vector<userIdolCard>& cards,
                             const MasterData& master) {
    if (!icon || icon->memberId != favouriteMember) return false;
    for (const userIdolCard& card : cards) {
        if (card.cardSerialNo != favouriteSerial) continue;
        const MstIdolCard* record = FindCard(master, card.cardId);
        return record && record->costumeId == icon->costumeId;
    }
    return false;
}

int64_t DeckBonus::Total(int64_t deckSum, int64_t factor) {
    return GameData::TotalSuicidePctgRound(deckSum * factor);
}

int64_t DeckBonus::DeckTotal(const userIdolCardDeck& deck, const std::optional<IconData>& icon,
                             const GameData& game, const MasterData& master) {
    static const std::vector<userIdolCard> kNoCards;
    const std::vector<userIdolCard>& cards = deck.userIdolCardList ? *deck.userIdolCardList : kNoCards;
    const bool costume = CostumeMatch(icon, deck.memberId, deck.oshiCardSerialNo, cards, master);
    // Without user data 100 leaves the sum unchanged.
    const int boost = game._userData ? game._userData->favoriteBoost : 100;
    return Total(DeckSum(deck.deckType, cards, deck.memberId, boost), IconFactor(icon, costume, game));
}

}  // namespace morvane
