// The collection tab against the stand-in game server: the rows from the summary, the working copy of
// the decks and what leaving the tab sends, the member card list with its deck edits and new marks,
// and the card information popup's buttons.
#include "outgame/cards/Collection.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardInformation.h"
#include "outgame/cards/CardItem.h"
#include "outgame/cards/CardList.h"
#include "outgame/cards/CardListArchive.h"
#include "outgame/cards/CardView.h"
#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/CollectionItem.h"
#include "outgame/cards/CollectionItemGroup.h"
#include "ui/popup/DialogOK.h"
#include "ui/popup/DialogWarningFavoriteDeck.h"
#include "ui/widgets/Common_Card.h"
#include "ui/widgets/Common_footer.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

using nlohmann::json;
using testing::Card;
using testing::CardIdOf;
using testing::Deck;

// The member is taken from the card id by dividing by 100, so the id must carry its member above
// the last two digits: 203 gives member 2. The bonus is 250 for every card made here.
json CardJson(int64_t serial, int cardId, bool isNew = false, int level = 1, int boost = 0) {
    return {{"cardSerialNo", serial}, {"cardId", cardId}, {"memberId", cardId / 100}, {"level", level},
            {"suicidePctg", 250},     {"isNew", isNew},   {"boostStatus", boost}};
}

// Runs the collection tab in a loaded menu against canned answers. A test calls Open, acts on the
// rows, the popups or the working copy in GameData's changedCardDeck, and then, where the sending
// matters, calls Leave and reads the requests back through Sent.
class CollectionTest : public testing::CardsMenuWorld {
protected:
    void SetUp() override {
        CardsMenuWorld::SetUp();
        GameData::Instance()._userData->cardDeckId = 1;
        GameData::Instance()._userData->memberId = 1;
        // Deck 1 holds card 11, which is also its favourite; deck 2 of the same type and the extra
        // deck 101 are empty. The tests that leave the tab depend on which decks are empty and on
        // this order, since they reach decks by index.
        UseDecks({Deck(1, 1, {Card(11, CardIdOf(1, 1))}, 11), Deck(2, 1, {}, 0), Deck(101, 2, {}, 0)});
        // Member 1 owns 2 + 3 + 1 = 6 cards over the rarities 1, 2 and 7. Members 2 and 3 come
        // without counts, and member 3 without the new flag too, so the rows also have to cope
        // with absent fields.
        server->On("getCollectionInfoList", [](const json&) {
            return json{{"archiveCardCnt", 3},
                        {"userCollectionList",
                         {{{"memberId", 1},
                           {"mstCardCnt", 10},
                           {"userCardCntList",
                            {{{"rarityType", 1}, {"userCardCnt", 2}},
                             {{"rarityType", 2}, {"userCardCnt", 3}},
                             {{"rarityType", 7}, {"userCardCnt", 1}}}}},
                          {{"memberId", 2}, {"mstCardCnt", 10}, {"isNew", true}},
                          {{"memberId", 3}, {"mstCardCnt", 10}}}}};
        });
        server->On("setIdolCardDeck", [](const json&) { return json::object(); });
        // The menu is loaded last, so that the decks and both answers are in place before it can
        // ask for them.
        LoadMenu();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests may use
        // scene->collection without checking it again.
        ASSERT_TRUE(scene && scene->collection);
    }

    Collection& Open() {
        scene->ShowCollection();
        // The rows are built from the server's answer and take some frames to appear. EXPECT is
        // used because gtest's ASSERT macros return without a value, which a function returning a
        // reference does not allow.
        EXPECT_TRUE(harness->StepUntil([&] { return !scene->collection->collectionItems.empty(); }));
        harness->Step(2);
        return *scene->collection;
    }
    void Leave() {
        scene->ShowHome();
        // The result of the wait is ignored on purpose: leaving may rightly send nothing, and then
        // the wait simply runs out. The callers decide from Sent whether a request was due.
        harness->StepUntil([&] { return Sent("setIdolCardDeck").size() > 0; }, 2);
        harness->Step(2);
    }
    CollectionItem* Row(int memberId) {
        for (CollectionItemBase* item : scene->collection->collectionItems) {
            // Rows without a master member are passed over. The cast holds only as long as every
            // row that has one is a CollectionItem, and a member without a row gives null.
            if (item->mstIdol && item->mstIdol->memberId == memberId)
                return static_cast<CollectionItem*>(item);
        }
        return nullptr;
    }
};

TEST_F(CollectionTest, RowsCountTheTiersAndLeavingUnchangedSendsNothing) {
    Collection& collection = Open();
    ASSERT_EQ(collection.collectionItemGroups.size(), 1u);
    ASSERT_EQ(collection.collectionItems.size(), 4u);  // three members, then the archive (member 5 graduated)
    CollectionItem* one = Row(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->userCnt, 6);
    EXPECT_EQ(one->mstCnt(), 10);
    std::vector<std::string> counters;
    for (platform::Text* text : one->txtCardStock) counters.push_back(text->GetText());
    // Each counter covers two neighbouring rarities: 1 and 2 give 2 + 3 = 5, and the single card
    // of rarity 7 lands in the fourth counter, for 7 and 8.
    EXPECT_EQ(counters, (std::vector<std::string>{"5", "0", "0", "1", "0"}));
    EXPECT_EQ(one->txtName->GetText(), "一之瀬 あい");
    EXPECT_FALSE(one->goNew->ActiveSelf());
    EXPECT_TRUE(Row(2)->goNew->ActiveSelf());
    EXPECT_TRUE(collection.collectionItems.back()->isArchive);
    EXPECT_EQ(collection.collectionItems.back()->userCnt, 3);
    ASSERT_TRUE(GameData::Instance().changedCardDeck);

    // Folding the group hides its rows; the fold state is kept when the tab is left.
    collection.collectionItemGroups[0]->OnClickTitle();
    EXPECT_FALSE(collection.collectionItemGroups[0]->goMembers->ActiveSelf());
    Leave();
    // Folding a group is no deck change, so it causes no request; the working copy is dropped all
    // the same. The fold itself lives on as the cleared team bit in teamShowFlag.
    EXPECT_TRUE(Sent("setIdolCardDeck").empty());
    EXPECT_FALSE(GameData::Instance().changedCardDeck);
    EXPECT_EQ(GameData::Instance().teamShowFlag & GameData::flg_team_sora, 0);
}

TEST_F(CollectionTest, LeavingSendsTheChangedDecksAndTheChosenOne) {
    struct Case {
        const char* what;
        std::function<void(GameData::LocalChangedCardDeck&)> edit;
        int sentDeckId;  // 0: nothing sent
        // The deck ids expected in the request, in order; not looked at when nothing should be
        // sent.
        std::vector<int> changedDecks;
        bool warning;
    };
    // An empty normal deck chosen alone is not worth a request, but its id goes along once another
    // deck has changed. An empty extra deck cannot stay chosen: deck 1 is sent in its place, with
    // a warning and no changed decks. With one card in it, deck 101 is sent as chosen and as
    // changed.
    const Case cases[] = {
        {"an empty normal deck chosen alone", [](auto& copy) { copy.deckId = 2; }, 0, {}, false},
        {"an empty normal deck chosen with another deck changed",
         [](auto& copy) {
             copy.deckId = 2;
             (*copy.decks)[0].oshiCardSerialNo = 0;  // only the favourite differs
         },
         2,
         {1},
         false},
        {"an empty extra deck chosen", [](auto& copy) { copy.deckId = 101; }, 1, {}, true},
        {"a filled deck chosen",
         [](auto& copy) {
             // Deck 101 is at index 2 in the order set up by the fixture; a card in a single slot
             // is enough to make it count as filled.
             copy.deckId = 101;
             (*(*copy.decks)[2].userIdolCardList)[3] = Card(11, CardIdOf(1, 1));
         },
         101,
         {101},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leave stops waiting as soon as any deck request is recorded, so one left from the case
        // before would end the wait early and spoil the count of one.
        server->ClearRequests();
        Open();
        c.edit(*GameData::Instance().changedCardDeck);
        Leave();
        const auto sent = Sent("setIdolCardDeck");
        if (c.sentDeckId == 0) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].at("setCardDeckId"), c.sentDeckId);
            std::vector<int> ids;
            // When only the chosen deck differs the request may lack the deck list; the default
            // turns that into an empty list of ids, as the case with the warning expects.
            for (const json& deck : sent[0].value("userIdolCardDeckList", json::array()))
                ids.push_back(deck.at("cardDeckId"));
            EXPECT_EQ(ids, c.changedDecks);
        }
        EXPECT_FALSE(GameData::Instance().changedCardDeck);
        auto* warning = Newest<DialogWarningFavoriteDeck>();
        EXPECT_EQ(warning != nullptr, c.warning);
        // The warning has to go before the next case, where Newest would otherwise find it again.
        if (warning) warning->Close();
        harness->Step();
    }
}

// Serial 12 sits in slots 0 and 2 of the extra deck. Opening the tab clears the second one in the
// working copy, and that repair counts as a change, so leaving sends deck 101 although nobody
// edited it. The untouched deck 1 is not in the request.
TEST_F(CollectionTest, AnExtraDeckHoldingACardTwiceKeepsTheFirstAndIsSent) {
    UseDecks({Deck(1, 1, {Card(11, CardIdOf(1, 1))}, 11),
              Deck(101, 2, {Card(12, CardIdOf(1, 5)), {}, Card(12, CardIdOf(1, 5))}, 12)});
    Open();
    auto* dialog = Newest<DialogOK>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text_body->GetText(), Collection::kDuplicateMsg);
    dialog->OnOK();
    harness->Step();
    EXPECT_EQ(Newest<DialogOK>(), nullptr);  // shown once
    Leave();
    const auto sent = Sent("setIdolCardDeck");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].at("userIdolCardDeckList").size(), 1u);
    const json& deck = sent[0].at("userIdolCardDeckList")[0];
    EXPECT_EQ(deck.at("cardDeckId"), 101);
    EXPECT_EQ(deck.at("cardSerialNoN"), 12);
    EXPECT_EQ(deck.at("cardSerialNoSR"), 0);
}

TEST_F(CollectionTest, AMemberRowOpensItsCardsAndASetCardGoesIntoTheChosenDeck) {
    // Member 2: ten cards, four owned (one new), one of them an SR+.
    server->On("getIdolCardList", [](const json&) {
        json cards = json::array();
        for (int rarity = 1; rarity <= 10; ++rarity) {
            const int cardId = CardIdOf(2, rarity);
            // Owned cards get the serial 20 + rarity, so 21, 23, 26 and 29, and only 29 is new.
            // The other six have serial 0, which marks a card the player does not own; this gives
            // the count of 4 out of 10.
            const bool owned = rarity == 1 || rarity == 3 || rarity == 6 || rarity == 9;
            cards.push_back(owned ? CardJson(20 + rarity, cardId, rarity == 9)
                                  : json{{"cardSerialNo", 0}, {"cardId", cardId}, {"memberId", 2}});
        }
        return json{{"userIdolCardList", cards}};
    });
    Open();
    CollectionItem* two = Row(2);
    two->OnClick();
    EXPECT_TRUE(scene->footer->isClicked);  // locked while the list is open
    CardList* list = nullptr;
    ASSERT_TRUE(harness->StepUntil([&] { return (list = Newest<CardList>()) != nullptr; }));
    harness->StepUntil([&] { return !two->goNew->ActiveSelf(); });
    const auto names = CommandsReceived(*server);
    const auto list1 = std::find(names.begin(), names.end(), "getIdolCardList");
    ASSERT_NE(list1, names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "resetNewFlg") - list1, 1);  // after the list's request
    harness->Step(2);

    EXPECT_EQ(list->cardCount.haveCount, 4);
    EXPECT_EQ(list->cardCount.totalCount, 10);
    EXPECT_EQ(list->selecIdolCards.size(), 4u);
    EXPECT_EQ(list->SortLabel(), "Season");
    // Switching the filter off adds the six cards not owned to the list, while the owned count
    // must stay at 4 either way.
    list->tglFilter->SetIsOn(false);
    EXPECT_EQ(list->selecIdolCards.size(), 10u);
    EXPECT_EQ(list->cardCount.haveCount, 4);
    list->tglFilter->SetIsOn(true);

    // The SR+ card into deck 1: its tier's slot.
    // Through the cell's tap, as the player does it (the cell of the SR+ card, second in season order).
    CardItem* cell = nullptr;
    // Looks for serial 26, the card of rarity 6, and asks the grid for no further cell once it is
    // found.
    for (int index = 0; index < list->grid->listItemCount() && !cell; ++index) {
        auto* item = dynamic_cast<CardItem*>(list->grid->RecycleListItem(index));
        if (item && item->userIdolCard && item->userIdolCard->cardSerialNo == 26) cell = item;
    }
    ASSERT_NE(cell, nullptr);
    cell->cardData.common_card->OnCardTap();
    auto* info = Newest<CardInformation>();
    ASSERT_NE(info, nullptr);
    // Card 26 is not in deck 1 yet, so the popup offers to set it and not to remove it.
    EXPECT_TRUE(info->btnSet->ActiveSelf());
    EXPECT_FALSE(info->btnRemove->ActiveSelf());
    info->OnSet();
    auto* dialog = Newest<DialogOK>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text_body->GetText(), CardInformation::kSetMsg);
    dialog->OnOK();
    harness->Step(2);
    // Confirming leads back to the very same list, whose cell must then show the set mark without
    // the list being opened anew.
    EXPECT_EQ(Newest<CardList>(), list);
    const userIdolCardDeck* deck = CardDecks::Chosen();
    ASSERT_NE(deck, nullptr);
    // Rarities 5 and 6 share slot 2, counted from 0. The same slot is sent as cardSerialNoSR when
    // the tab is left, which the last check of this test confirms.
    EXPECT_EQ((*deck->userIdolCardList)[2].cardSerialNo, 26);
    EXPECT_TRUE(cell->cardData.imgSet->ActiveSelf());

    // Closing clears the member's new marks, then the list goes and the footer is free again.
    server->ClearRequests();
    list->OnClose();
    ASSERT_TRUE(harness->StepUntil([&] { return Newest<CardList>() == nullptr; }));
    harness->Step(2);
    const auto reset = Sent("resetNewFlg");
    // The requests were cleared before the close, so the reset sent on opening the list is not
    // counted here. The target ids travel as text, hence "2" and not a number.
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].at("targetIds"), "2");
    EXPECT_FALSE(scene->footer->isClicked);
    Leave();
    const auto decks = Sent("setIdolCardDeck");
    ASSERT_EQ(decks.size(), 1u);
    EXPECT_EQ(decks[0].at("userIdolCardDeckList")[0].at("cardSerialNoSR"), 26);
}

TEST_F(CollectionTest, TheInformationOffersOnlyTheDeckActionsThatApply) {
    Open();
    GameData& game = GameData::Instance();
    // This reference is good only while the tab stays open, because leaving it drops the working
    // copy; the test therefore never calls Leave.
    auto& copy = *game.changedCardDeck;
    (*copy.decks)[0] = Deck(1, 1, {Card(11, CardIdOf(1, 1)), {}, Card(15, CardIdOf(1, 6))}, 11);
    struct Case {
        const char* what;
        int deckId;
        userIdolCard card;
        // The two enabled values matter only where the button itself is expected to show;
        // otherwise they are not checked.
        bool set, setEnabled, remove, removeEnabled, favouriteMark, before, lock;
    };
    // Deck 1 now holds card 11 as favourite and card 15. A card in the deck can be removed unless
    // it is the favourite, whose button shows but is disabled. A card outside can be set, though
    // not into an extra deck without its bonus period. A graduate's card gets neither deck button
    // nor home lock.
    const Case cases[] = {
        {"the favourite card", 1, Card(11, CardIdOf(1, 1)), false, false, true, false, true, false, true},
        {"another card of the deck", 1, Card(15, CardIdOf(1, 6)), false, false, true, true, false, false,
         true},
        {"a card outside the deck", 1, Card(16, CardIdOf(1, 8)), true, true, false, false, false, true, true},
        {"an extra deck and a card outside its bonus period", 101, Card(16, CardIdOf(1, 8)), true, false,
         false, false, false, true, true},
        {"a graduated member's card", 1, Card(17, CardIdOf(5, 4)), false, false, false, false, false, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        copy.deckId = c.deckId;
        auto* info = popups->AddChild<CardInformation>(scene->collection->cardInformation, false);
        ASSERT_NE(info, nullptr);
        info->Show(
            c.card, true, [](int64_t) {}, false, [](int) {});
        EXPECT_EQ(info->btnSet->ActiveSelf(), c.set);
        if (c.set) {
            EXPECT_EQ(info->btnSet->Interactable(), c.setEnabled);
        }
        EXPECT_EQ(info->btnRemove->ActiveSelf(), c.remove);
        if (c.remove) {
            EXPECT_EQ(info->btnRemove->Interactable(), c.removeEnabled);
        }
        EXPECT_EQ(info->btnIchioshi->ActiveSelf(), c.favouriteMark);
        EXPECT_EQ(info->btnBefore->ActiveSelf(), c.before);
        EXPECT_EQ(info->btnHomeLock->ActiveSelf(), c.lock);
        info->Close();
        harness->Step();
    }

    // Replacing an SR+ card asks for its tier by the odd rarity; in an extra deck for any card.
    for (const auto& [deckId, asked] : std::vector<std::pair<int, int>>{{1, 5}, {101, 0}}) {
        copy.deckId = deckId;
        // Neither expected answer is -1, so a callback that never ran would be noticed. For the
        // card of rarity 6 deck 1 must ask for 5, and the extra deck for 0.
        int rarity = -1;
        auto* info = popups->AddChild<CardInformation>(scene->collection->cardInformation, false);
        info->Show(
            Card(15, CardIdOf(1, 6)), true, [](int64_t) {}, false, [&](int r) { rarity = r; });
        info->OnChange();
        EXPECT_EQ(rarity, asked);
        // The popup is only hidden by the request for a replacement, so the test still has to
        // close it.
        EXPECT_FALSE(info->ActiveSelf());
        info->Close();
        harness->Step();
    }

    // While the full-size viewer is open the information's close does nothing.
    copy.deckId = 1;
    auto* info = popups->AddChild<CardInformation>(scene->collection->cardInformation, false);
    int64_t finished = 0;
    info->Show(
        Card(15, CardIdOf(1, 6)), true, [&](int64_t r) { finished = r; }, false, [](int) {});
    info->OnCardZoom();
    // The flag is set for as long as the viewer is open and cleared by the viewer's own close,
    // after which the popup can be closed normally.
    EXPECT_TRUE(info->isFinished);
    CardView* view = nullptr;
    // The viewer can exist before it has loaded, so both are awaited; the assignment inside the
    // condition keeps the pointer for the steps below.
    ASSERT_TRUE(harness->StepUntil(
        [&] { return (view = harness->Find<CardView>("Canvas/MenuPopup/CardView")) && view->loaded; }));
    EXPECT_TRUE(info->dark->ActiveSelf());
    info->OnClose();
    EXPECT_EQ(finished, 0);
    view->OnClose();
    EXPECT_FALSE(info->isFinished);
    EXPECT_FALSE(info->dark->ActiveSelf());
    info->OnClose();
    EXPECT_EQ(finished, CardInformation::kClosed);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST_F(CollectionTest, TheArchiveRowListsTheGraduatesCardsWithoutDeckButtons) {
    server->On("getIdolCardList", [](const json& request) {
        // Member id 0 asks for the archive instead of a single member's cards.
        EXPECT_EQ(request.at("memberId"), 0);
        return json{{"userIdolCardList",
                     {CardJson(51, CardIdOf(5, 3)),
                      CardJson(52, CardIdOf(5, 8)),
                      {{"cardSerialNo", 0}, {"cardId", CardIdOf(5, 9)}, {"memberId", 5}}}}};
    });
    Collection& collection = Open();
    // The cast relies on the archive row being the last one, after all member rows.
    auto* archive = static_cast<CollectionArchiveItem*>(collection.collectionItems.back());
    archive->OnClick();
    CardListArchive* list = nullptr;
    ASSERT_TRUE(harness->StepUntil([&] { return (list = Newest<CardListArchive>()) != nullptr; }));
    EXPECT_EQ(list->cardCount.totalCount, 3);  // the archived count of the summary
    EXPECT_EQ(list->cardCount.haveCount, 2);
    // The card of rarity 8 comes before the one of rarity 3, and the third card, with serial 0, is
    // left out as not owned.
    EXPECT_EQ(testing::Serials(list->selecIdolCards), (std::vector<int64_t>{52, 51}));
    auto* cell = dynamic_cast<CardItem*>(list->grid->RecycleListItem(0));
    ASSERT_NE(cell, nullptr);
    cell->cardData.common_card->OnCardTap();
    auto* info = Newest<CardInformation>();
    ASSERT_NE(info, nullptr);
    // A braced list needs one element type, so the two deck buttons are cast to the base class
    // that the lock buttons are already held as.
    for (platform::SceneObject* button :
         {static_cast<platform::SceneObject*>(info->btnSet),
          static_cast<platform::SceneObject*>(info->btnRemove), info->btnHomeLock, info->btnHomeUnLock})
        EXPECT_FALSE(button->ActiveSelf()) << button->Name();
    EXPECT_TRUE(info->btnBefore->ActiveSelf());  // an evolved card of the graduate
    info->OnClose();
    list->OnClose();
    harness->Step(2);
    EXPECT_EQ(Newest<CardListArchive>(), nullptr);
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST_F(CollectionTest, TheHomeLockIsSetAndReleasedThroughTheServerAndMovesTheRowsLock) {
    json home = {{"cardSerialNo", 0}};
    // The handler remembers the home card between calls: serial 0 releases it and any other serial
    // becomes the new one. The card id is fixed to member 3's, which fits since only card 35 is
    // locked here.
    server->On("changeHomeLockCard", [&home](const json& request) {
        home = request.at("cardSerialNo") == 0 ? json{{"cardSerialNo", 0}}
                                               : CardJson(request.at("cardSerialNo"), CardIdOf(3, 5));
        return json{{"userData", {{"oshiIdolCardHome", home}, {"cardDeckId", 1}}}};
    });
    Collection& collection = Open();
    auto* info = popups->AddChild<CardInformation>(collection.cardInformation, false);
    info->Show(
        Card(35, CardIdOf(3, 5)), true, [](int64_t) {}, false, [](int) {});
    ASSERT_TRUE(info->btnHomeLock->ActiveSelf());
    EXPECT_FALSE(info->btnHomeUnLock->ActiveSelf());
    info->OnHomeLock();
    DialogOK* dialog = nullptr;
    ASSERT_TRUE(harness->StepUntil([&] { return (dialog = Newest<DialogOK>()) != nullptr; }));
    EXPECT_EQ(dialog->text_body->GetText(), CardInformation::kLockMsg);
    EXPECT_EQ(Sent("changeHomeLockCard").back().at("cardSerialNo"), 35);
    EXPECT_FALSE(info->btnHomeLock->ActiveSelf());
    EXPECT_TRUE(info->btnHomeUnLock->ActiveSelf());
    harness->Step(2);
    // The row of the home card's member shows the lock on the next frame.
    EXPECT_TRUE(Row(3)->goLock->ActiveSelf());
    EXPECT_FALSE(Row(1)->goLock->ActiveSelf());
    // The first dialog must be gone before the release, or the next wait would find it at once and
    // check the wrong text.
    dialog->OnOK();
    harness->Step();

    info->OnHomeUnLock();
    ASSERT_TRUE(harness->StepUntil([&] { return (dialog = Newest<DialogOK>()) != nullptr; }));
    EXPECT_EQ(dialog->text_body->GetText(), CardInformation::kUnlockMsg);
    // Releasing uses the same command as locking, with serial 0; back() picks the later of the two
    // recorded requests.
    EXPECT_EQ(Sent("changeHomeLockCard").back().at("cardSerialNo"), 0);
    EXPECT_TRUE(info->btnHomeLock->ActiveSelf());
    harness->Step(2);
    EXPECT_FALSE(Row(3)->goLock->ActiveSelf());
}

}  // namespace
}  // namespace morvane
