#pragma once
// For tests of the card screens: a scratch data folder, and the master cards, members and icons and the
// player's decks written as short rows.
//
//   CardsWorld world;                          // clears GameData and the master tables it fills
//   world.Member(1, "ミサキ");
//   world.Card(101, 1, 3, 7);                   // card 101 of member 1, rarity 3, costume 7
//   auto card = world.Owned(5001, 101, 250);    // serial 5001 of card 101, bonus 2.50 %
//   world.Deck(1, 1, 5001, 1, {card});          // deck 1, normal, favourite 5001 of member 1

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "data/MasterData.h"

namespace morvane::testing {

inline const ScratchDataFolder& CardsDataFolder() {
    static ScratchDataFolder folder;
    return folder;
}

class CardsWorld {
public:
    CardsWorld() {
        CardsDataFolder();
        GameData::Instance().Clear();
        GameData::Instance()._userData->favoriteBoost = 100;
        GameData::Instance()._userInfo->userIdolCardDeckList = std::make_shared<userIdolCardDeckList>();
        GameData::Instance()._userInfo->userIconList = std::make_shared<userIconList>();
    }
    ~CardsWorld() {
        MasterData& master = MasterData::Instance();
        master.mstIdolCardList->clear();
        master.mstIdolMemberList->clear();
        master.mstIconList->clear();
        master.mstIconRarityTypeList->clear();
        master.mstIconCategoryList->clear();
        GameData::Instance().changedCardDeck.reset();
    }

    userData& User() { return *GameData::Instance()._userData; }
    userInfo& Info() { return *GameData::Instance()._userInfo; }

    void Member(int memberId, const std::string& name) {
        MstIdolMember member;
        member.memberId = memberId;
        member.memberName = name;
        MasterData::Instance().mstIdolMemberList->push_back(member);
    }
    void Card(int cardId, int memberId, int rarityType, int costumeId, int maxLevel = 50,
              const std::string& name = "") {
        MstIdolCard card;
        card.cardId = cardId;
        card.memberId = memberId;
        card.rarityType = rarityType;
        card.costumeId = costumeId;
        card.maxLevel = maxLevel;
        card.cardName = name;
        MasterData::Instance().mstIdolCardList->push_back(card);
    }
    // An owned copy of a master card (its member from the master row, when there is one).
    userIdolCard Owned(int64_t serial, int cardId, int pctgNum, int level = 1, int boostStatus = 0) {
        userIdolCard card;
        card.cardSerialNo = serial;
        card.cardId = cardId;
        if (const MstIdolCard* mst = MasterData::Instance().mstIdolCardList->FindByCardId(cardId))
            card.memberId = mst->memberId;
        card.suicidePctgNum = pctgNum;
        card.suicidePctg = static_cast<float>(pctgNum) / 100.0f;
        card.gpSuicidePctg = card.suicidePctg / 2;
        card.level = level;
        card.boostStatus = boostStatus;
        return card;
    }
    // A deck of the server's list; missing slots are empty.
    userIdolCardDeck& Deck(int deckId, int deckType, int64_t favourite, int memberId,
                           std::vector<userIdolCard> cards) {
        userIdolCardDeck deck;
        deck.cardDeckId = deckId;
        deck.deckType = deckType;
        deck.oshiCardSerialNo = favourite;
        deck.memberId = memberId;
        cards.resize(5);
        deck.userIdolCardList.emplace();
        for (userIdolCard& card : cards) deck.userIdolCardList->push_back(card);
        Info().userIdolCardDeckList->push_back(std::move(deck));
        return Info().userIdolCardDeckList->back();
    }
    // The working copy of the decks, as the collection screen makes it when its tab opens.
    void EditDecks(int deckId) {
        GameData::LocalChangedCardDeck edited;
        edited.deckId = deckId;
        edited.decks = std::make_shared<userIdolCardDeckList>();
        for (const userIdolCardDeck& deck : *Info().userIdolCardDeckList) {
            userIdolCardDeck copy;
            copy.Copy(deck);
            edited.decks->push_back(copy);
        }
        GameData::Instance().changedCardDeck = edited;
    }
    void Icon(int iconId, int rarityType, int costumeId, int categoryId = 1, const std::string& name = "") {
        MstIcon icon;
        icon.iconId = iconId;
        icon.rarityType = rarityType;
        icon.costumeId = costumeId;
        icon.iconCategoryId = categoryId;
        icon.iconName = name;
        MasterData::Instance().mstIconList->push_back(icon);
    }
    void IconRarity(int rarityType, int factor) {
        MstIconRarityType rarity;
        rarity.rarityType = rarityType;
        rarity.upSuicidePctgNum = factor;
        MasterData::Instance().mstIconRarityTypeList->push_back(rarity);
    }
    void OwnIcon(int iconId, int count, bool isNew = false) {
        userIcon icon;
        icon.iconId = iconId;
        icon.iconCnt = count;
        icon.isNew = isNew;
        Info().userIconList->push_back(icon);
    }
};

}  // namespace morvane::testing
