// One picture per screen and popup of the collection, rendered headless and compared with the pictures
// under testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/protocol/getCollectionInfoList.h"
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardList.h"
#include "outgame/cards/CardListAll.h"
#include "outgame/cards/CardView.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/CardsTestWorld.h"
#include "outgame/cards/Collection.h"
#include "outgame/cards/CollectionNarrowDown.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "ui/kit/PlayerScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

using testing::Card;
using testing::CardIdOf;
using testing::Deck;

// Each test builds the menu through Screen(), opens at most one list or popup on it, steps the
// frames it needs and compares the picture. Replies and cards are made up here, so the pictures do
// not depend on a server.
class CardsScreenshot : public testing::PlayerScreenshotFixture {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once, so nothing below is filled, yet TearDown still
        // runs and has to cope with that.
        if (!LogInPlayer()) GTEST_SKIP() << "no font";
        GameData& game = GameData::Instance();
        game.selectScene = TitleScene::COLLECTION;
        game._userData->cardDeckId = 1;
        testing::FillCardsMaster();
        auto decks = std::make_shared<userIdolCardDeckList>();
        // Serials 11 and 16 are the ones MemberCards gives to rarities 1 and 6, so the deck and
        // the card lists speak of the same cards. Deck 101 is the empty extra deck used by the
        // narrowing test.
        decks->push_back(Deck(1, 1, {Card(11, CardIdOf(1, 1)), {}, Card(16, CardIdOf(1, 6))}, 11));
        decks->push_back(Deck(101, 2, {}, 0));
        game._userInfo->userIdolCardDeckList = decks;
    }
    void TearDown() override {
        PlayerScreenshotFixture::TearDown();
        testing::ClearCardsMaster();
        // GameData outlives the test, and the narrowing test changes the deck id in this copy, so
        // it is dropped here.
        GameData::Instance().changedCardDeck.reset();
    }

    // The "menu" scene on the collection with the summary of four members and the archive.
    Collection& Screen() {
        MenuScene::Build(h.Scene());
        // The scene and its collection are dereferenced unchecked on the next line, so the menu
        // needs these frames to come up first.
        h.Step(60);
        Collection& collection = *TitleScene::Instance()->collection;
        // The reply is parsed from text and handed straight to the handler. Its members cover
        // different looks: several rarities, a new mark, no cards at all and a count of two
        // digits.
        protocol::getCollectionInfoList reply;
        reply.Parse(
            JSONObject::Create(R"({"resultType":0,"resultCode":0,"archiveCardCnt":2,"userCollectionList":[
            {"memberId":1,"mstCardCnt":10,"userCardCntList":[{"rarityType":1,"userCardCnt":2},{"rarityType":6,"userCardCnt":1},{"rarityType":9,"userCardCnt":1}]},
            {"memberId":2,"mstCardCnt":10,"isNew":true,"userCardCntList":[{"rarityType":3,"userCardCnt":4}]},
            {"memberId":3,"mstCardCnt":10,"userCardCntList":[]},
            {"memberId":4,"mstCardCnt":10,"userCardCntList":[{"rarityType":7,"userCardCnt":12}]}]})"));
        collection.OnCollectionInfo(reply);
        h.Step(2);
        return collection;
    }
    // Member 1's cards: five owned (one at its maximum level, one set in the deck), five not.
    std::shared_ptr<userIdolCardList> MemberCards() {
        auto cards = std::make_shared<userIdolCardList>();
        const int owned[] = {1, 2, 5, 6, 9};
        for (int rarity = 1; rarity <= 10; ++rarity) {
            const bool has = std::find(std::begin(owned), std::end(owned), rarity) != std::end(owned);
            // An owned card gets serial 10 + rarity, level 3 * rarity and bonus 2.5 + rarity:
            // rarity 2 gives serial 12, level 6 and 4.5. Rarity 9 is set to level 30 instead of 27
            // to show the maximum. Serial 0 stands for a card not owned.
            cards->push_back(has ? Card(10 + rarity, CardIdOf(1, rarity), rarity == 9 ? 30 : rarity * 3,
                                        2.5f + rarity, rarity % 2)
                                 : Card(0, CardIdOf(1, rarity)));
        }
        return cards;
    }
    CardList& MemberList(Collection& collection) {
        auto* list = MenuPopup::Instance()->AddChild<CardList>(collection.cardList, false);
        // The 5 and 10 have to agree with MemberCards, which makes five owned cards out of ten.
        list->ShowCardList(*MasterData::Instance().mstIdolMemberList->FindById(1), 5, 10, MemberCards(),
                           nullptr);
        h.Step(3);
        return *list;
    }
};

TEST_F(CardsScreenshot, Collection) {
    Screen();
    Expect(ZEP52_SCREENSHOT_DIR, "collection");
}

TEST_F(CardsScreenshot, MemberCardListWithTheCardsNotOwned) {
    CardList& list = MemberList(Screen());
    // With the filter on, the cards not owned would be missing from the picture.
    list.tglFilter->SetIsOn(false);
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "member_card_list");
}

TEST_F(CardsScreenshot, SortPanel) {
    CardList& list = MemberList(Screen());
    list.OnShowSort();
    h.Step(2);
    Expect(ZEP52_SCREENSHOT_DIR, "sort_panel");
}

TEST_F(CardsScreenshot, NarrowingPanelOfAnExtraDeck) {
    Collection& collection = Screen();
    // SetUp does not assign changedCardDeck itself, and it is dereferenced unchecked, so this
    // stays after Screen().
    GameData::Instance().changedCardDeck->deckId = 101;
    auto* list = MenuPopup::Instance()->AddChild<CardListAll>(collection.cardListAll, false);
    list->ShowCardListAll(5, false, MemberCards(), false, -1, nullptr);
    h.Step(2);
    // Chosen before the panel opens, so that the picture shows it with a choice already made; 5
    // stands for the SR tier.
    list->narrowDownRarities = {5};
    list->OnNarrowDown();
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "narrowing_panel");
}

TEST_F(CardsScreenshot, CardInformation) {
    Collection& collection = Screen();
    auto* info = MenuPopup::Instance()->AddChild<CardInformation>(collection.cardInformation, false);
    userIdolCard card = Card(16, CardIdOf(1, 6), 12, 8.5f, 1);
    card.exp = 40;
    info->Show(
        card, true, [](int64_t) {}, false, [](int) {});
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "card_information");
}

TEST_F(CardsScreenshot, FullSizeCardViewer) {
    Collection& collection = Screen();
    auto* info = MenuPopup::Instance()->AddChild<CardInformation>(collection.cardInformation, false);
    info->Show(
        Card(16, CardIdOf(1, 6)), true, [](int64_t) {}, false, [](int) {});
    h.Step();
    info->OnCardZoom();
    // The viewer stays inactive until its picture has loaded, so frames must pass between the zoom
    // and the comparison.
    h.Step(3);
    Expect(ZEP52_SCREENSHOT_DIR, "card_viewer");
}

}  // namespace
}  // namespace morvane
