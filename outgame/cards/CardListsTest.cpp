// The card lists' panels and the rarity list: the sort panel's choices, the narrowing panels' switches
// and answers, and the rarity list's placement into an extra deck and its new-mark targets on closing.
#include <gtest/gtest.h>

#include "outgame/cards/CardDecks.h"
#include "outgame/cards/CardListAll.h"
#include "outgame/cards/CardListSort.h"
#include "outgame/cards/CardsLayout.h"
#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/Collection.h"
#include "outgame/cards/CollectionNarrowDown.h"

namespace morvane {
namespace {

using nlohmann::json;
using testing::Card;
using testing::CardIdOf;
using testing::Deck;
using testing::Serials;

class CardListsTest : public testing::CardsMenuWorld {
protected:
    void SetUp() override {
        CardsMenuWorld::SetUp();
        GameData::Instance()._userData->cardDeckId = 101;
        UseDecks(
            {Deck(1, 1, {Card(11, CardIdOf(1, 1))}, 11),
             Deck(101, 2, {Card(12, CardIdOf(1, 5), 1, 1, 1), {}, Card(13, CardIdOf(2, 5), 1, 1, 1)}, 12)});
        server->On("getCollectionInfoList", [](const json&) { return json::object(); });
        LoadMenu();
        scene->ShowCollection();
        ASSERT_TRUE(harness->StepUntil([] { return GameData::Instance().changedCardDeck.has_value(); }));
    }
};

TEST_F(CardListsTest, TheSortPanelAnswersOnlyAChangeAndKeepsItsIndicesWithoutTheRarityEntry) {
    auto* list = popups->AddChild<CardListAll>(scene->collection->cardListAll, false);
    std::vector<userIdolCard> cards = {Card(1, CardIdOf(1, 1), 9), Card(2, CardIdOf(1, 9), 3),
                                       Card(3, CardIdOf(2, 3), 5)};
    auto* sort = platform::Instantiate<CardListSort>(cards::SortPanel(), list);
    std::string label = "none";
    std::vector<int64_t> order;
    sort->ShowSort("Season", cards, false,
                   [&](const std::string& chosen, const std::vector<userIdolCard>* sorted) {
                       label = chosen;
                       if (sorted) order = Serials(*sorted);
                   });
    ASSERT_EQ(sort->node->ChildCount(), 3u);  // no rarity entry
    auto* lv = dynamic_cast<CardListSortItem*>(sort->node->Child(2));
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->txtLabel->GetText(), "Lv");
    EXPECT_EQ(lv->index, 3);
    lv->OnSort();
    EXPECT_EQ(label, "Lv");
    EXPECT_EQ(order, (std::vector<int64_t>{1, 3, 2}));
    harness->Step();

    // The order already chosen answers nothing; so does the close button.
    for (bool close : {false, true}) {
        auto* again = platform::Instantiate<CardListSort>(cards::SortPanel(), list);
        label = "none";
        again->ShowSort("Lv", cards, true,
                        [&](const std::string& chosen, const std::vector<userIdolCard>* sorted) {
                            label = chosen;
                            EXPECT_EQ(sorted, nullptr);
                        });
        close ? again->OnClose() : again->Sort(3);
        EXPECT_EQ(label, "");
        harness->Step();
    }
}

TEST_F(CardListsTest, NarrowingSwitchesRestoreTheChoicesAndCheckAllSkipsMembersWithoutCards) {
    // Members 1 and 2 have cards here; member 3 (team 2) and 4 (trainees) do not.
    auto cards = std::make_shared<userIdolCardList>();
    for (const userIdolCard& card :
         {Card(1, CardIdOf(1, 5)), Card(2, CardIdOf(2, 6)), Card(3, CardIdOf(1, 9))})
        cards->push_back(card);
    auto* list = popups->AddChild<CardListAll>(scene->collection->cardListAll, false);
    auto* panel = platform::Instantiate<CollectionNarrowDown>(cards::NarrowDown(), list);
    std::optional<std::vector<int64_t>> result;
    std::vector<int> tiers, members;
    bool cancelled = false;
    panel->ShowCollectionNarrowDown("Season", cards.get(), false, {5}, {3},
                                    [&](auto* narrowed, auto* t, auto* m) {
                                        if (!narrowed) {
                                            cancelled = true;
                                            return;
                                        }
                                        result = Serials(*narrowed);
                                        tiers = *t;
                                        members = *m;
                                    });
    ASSERT_EQ(panel->groups.size(), 3u);  // teams 1, 2 and the trainees; team 3 has only a graduate
    EXPECT_EQ(panel->groups[0]->txtHeading->GetText(), "チームSORA");
    EXPECT_EQ(panel->groups[2]->txtHeading->GetText(), "研究生");
    EXPECT_TRUE(panel->rarities[2]->IsOn());  // the saved SR tier
    CollectionNarrowDownElement* three = panel->groups[1]->members[0];
    EXPECT_FALSE(three->Interactable());
    EXPECT_TRUE(three->IsOn());  // saved, though it has no card
    three->IsOn(false);
    panel->OnAllCheck(true);
    EXPECT_TRUE(panel->groups[0]->members[0]->IsOn());
    EXPECT_TRUE(panel->groups[0]->members[1]->IsOn());
    EXPECT_FALSE(three->IsOn());
    panel->OnOk();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (std::vector<int64_t>{2, 1}));  // SR+ before SR by season, member 1 then 2 kept
    EXPECT_EQ(tiers, (std::vector<int>{5}));
    EXPECT_EQ(members, (std::vector<int>{1, 2}));
    panel->OnCancel();  // a second answer is ignored
    EXPECT_FALSE(cancelled);
    harness->Step();

    // The archive's panel holds one group of the graduates, without heading; cancel answers nulls.
    auto* archive = platform::Instantiate<CollectionNarrowDown>(cards::NarrowDown(), list);
    archive->ShowCollectionNarrowDown("Season", cards.get(), true, {}, {},
                                      [&](auto* narrowed, auto*, auto*) { cancelled = narrowed == nullptr; });
    ASSERT_EQ(archive->groups.size(), 1u);
    EXPECT_FALSE(archive->groups[0]->heading->ActiveSelf());
    ASSERT_EQ(archive->groups[0]->members.size(), 1u);
    EXPECT_EQ(archive->groups[0]->members[0]->number, 5);
    archive->OnCancel();
    EXPECT_TRUE(cancelled);
}

TEST_F(CardListsTest, TheRarityListFillsTheChangedSlotAndClearsTheNewMarksOfItsMembers) {
    auto cards = std::make_shared<userIdolCardList>();
    for (userIdolCard card : {Card(21, CardIdOf(3, 7), 1, 1, 1), Card(22, CardIdOf(2, 3), 1, 1, 1),
                              Card(23, CardIdOf(3, 9), 1, 1, 1), Card(0, CardIdOf(1, 1))}) {
        card.isNew = card.memberId != 2 || card.cardSerialNo == 22;
        cards->push_back(card);
    }
    bool changed = false;
    int finished = 0;
    scene->collection->ShowIdolCardListAll(cards, 4, false, 1, [&](bool replaced) {
        changed = replaced;
        ++finished;
    });
    CardListAll* list = Newest<CardListAll>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cardCount.totalCount, 4);
    EXPECT_EQ(list->cardCount.haveCount, 3);  // the entry not owned is never shown
    EXPECT_TRUE(list->forcedUnremove);
    EXPECT_EQ(list->hasNewMembers, (std::vector<int>{3, 2, 3, 1}));

    // The rarity list's placement into the extra deck in use: slot 1, the slot being changed.
    userIdolCardDeck* deck = CardDecks::Chosen();
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(CardDecks::Place(*deck, (*cards)[0], list->changeIndex));
    EXPECT_EQ(Serials(*deck), (std::vector<int64_t>{12, 21, 13, 0, 0}));

    list->OnClose();
    list->OnClose();  // a second tap while the request runs does nothing
    ASSERT_TRUE(harness->StepUntil([&] { return finished > 0; }));
    harness->Step(2);
    const auto reset = Sent("resetNewFlg");
    ASSERT_EQ(reset.size(), 1u);
    EXPECT_EQ(reset[0].at("targetTypes"), "1|1|1");
    EXPECT_EQ(reset[0].at("targetIds"), "3|2|1");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(changed);
    EXPECT_EQ(Newest<CardListAll>(), nullptr);
}

}  // namespace
}  // namespace morvane
