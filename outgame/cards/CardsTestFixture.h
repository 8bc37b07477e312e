#pragma once
// For tests of the card screens: a scratch data folder, and the master cards, members and icons and the
// player's decks written as short rows; the levels a received card gained; and the "menu" scene of a
// logged-in player over a scripted game server.
//
//   CardsWorld world;                          // clears GameData and the master tables it fills
//   world.Member(1, "ミサキ");
//   world.Card(101, 1, 3, 7);                   // card 101 of member 1, rarity 3, costume 7
//   auto card = world.Owned(5001, 101, 250);    // serial 5001 of card 101, bonus 2.50 %
//   world.Deck(1, 1, 5001, 1, {card});          // deck 1, normal, favourite 5001 of member 1
//
//   list.push_back(Gained(101, {12, 12, 13}));  // card 101 from level 12 to 13
//
//   class CollectionTest : public testing::CardsMenuWorld {  // SetUp, then UseDecks(...), LoadMenu()
//   };

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/TestSettings.h"
#include "core/protocol/ClientTestWorld.h"
#include "data/MasterData.h"
#include "data/cardLevelUpInfo.h"
#include "outgame/cards/CardsTestWorld.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "ui/popup/MenuPopup.h"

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

// A received card's result: record 0 at the first level with startExp of 100, then a record per further
// level, each the end of a segment at exp; the bonus is pctgPerLevel percent a level.
inline cardLevelUpInfo Gained(int cardId, const std::vector<int>& levels, bool isNew = false,
                              int startExp = 50, int exp = 100, float pctgPerLevel = 1.5f) {
    cardLevelUpInfo entry;
    entry.cardId = cardId;
    entry.isNew = isNew;
    entry.cardLevelUpList.emplace();
    for (size_t i = 0; i < levels.size(); ++i) {
        cardLevelUpInfo::CardLevelUp step;
        step.level = levels[i];
        step.exp = i == 0 ? startExp : exp;
        step.maxExp = 100;
        step.suicidePctg = pctgPerLevel * static_cast<float>(levels[i]);
        entry.cardLevelUpList->push_back(step);
    }
    return entry;
}

// The "menu" scene over a scripted game server for a logged-in player who holds the master table of
// CardsTestWorld.h; it starts on home once LoadMenu runs. The server takes new-mark resets.
class CardsMenuWorld : public ClientTestWorld {
protected:
    void SetUp() override {
        ClientTestWorld::SetUp();
        harness->GetClock().SetFramesPerSecond(60);
        LogIn();
        FillCardsMaster();
        GameData& game = GameData::Instance();
        // A working copy left by an earlier test would be checked when the first screen hides.
        game.changedCardDeck.reset();
        game.selectScene = TitleScene::HOME;
        server->On("resetNewFlg", [](const nlohmann::json&) { return nlohmann::json::object(); });
    }
    void TearDown() override {
        GameData::Instance().changedCardDeck.reset();
        ClearCardsMaster();
        ClientTestWorld::TearDown();
    }

    // The server's decks of the player.
    static void UseDecks(std::initializer_list<userIdolCardDeck> decks) {
        auto list = std::make_shared<userIdolCardDeckList>();
        for (const userIdolCardDeck& deck : decks) list->push_back(deck);
        GameData::Instance()._userInfo->userIdolCardDeckList = list;
    }
    void LoadMenu() {
        harness->GetRuntime().RegisterScene("menu",
                                            [](platform::SceneObject& root) { MenuScene::Build(root); });
        harness->GetRuntime().LoadScene("menu");
        harness->Step(2);
        popups = MenuPopup::Instance();
        scene = TitleScene::Instance();
    }
    // The requests of the command the server received, in order.
    std::vector<nlohmann::json> Sent(const std::string& command) const {
        std::vector<nlohmann::json> found;
        for (const auto& request : server->Requests()) {
            if (request.command == command) found.push_back(nlohmann::json::parse(request.text));
        }
        return found;
    }
    // The newest popup of the base layer when it is a T.
    template <class T>
    T* Newest() {
        if (popups->baseLayerItems.empty()) return nullptr;
        return dynamic_cast<T*>(popups->baseLayerItems.back().Get());
    }

    MenuPopup* popups = nullptr;
    TitleScene* scene = nullptr;
};

}  // namespace morvane::testing
