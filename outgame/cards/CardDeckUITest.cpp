/*
 * Drives the deck editor and the auto deck popup through their real layouts, with taps and single
 * frames, and checks texts, active nodes and the working copy of the decks. The fixture builds a
 * small world of cards and decks, and its callbacks record what the screen reports while keeping
 * the working copy's deck id up to date, as the screen's owner has to. A test opens a deck first,
 * since the working copy must exist before the screen is initialized. The popup tests extend the
 * same fixture and pass proposals straight to the popup, so no request is involved.
 */
#include "outgame/cards/CardDeckUI.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardDeckItemUI.h"
#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/SelectAutoCardDeck.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupTestWorld.h"
#include "ui/widgets/Common_Card.h"

namespace morvane {
namespace {

// Three normal decks and two extra decks of two members' cards.
class CardDeckUITest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        world.Member(1, "ミサキ");
        world.Member(2, "ユイ");
        world.Card(101, 1, 1, 7);
        world.Card(103, 1, 3, 7);
        world.Card(105, 2, 5, 8);
        world.Card(201, 1, 7, 7);
        // The third value is the card's bonus in hundredths of a percent, so 250 is shown as 2.5,
        // and the fourth its level. Card 5002 is at its maximum level, 5003 has no bonus.
        const userIdolCard n = world.Owned(5001, 101, 250, 3), r = world.Owned(5002, 103, 400, 50),
                           sr = world.Owned(5003, 105, 0, 4), boosted = world.Owned(5004, 201, 300, 2, 1);
        // Deck 1 fills three of its five slots, deck 2 is empty, and deck 3 leaves its first slot
        // empty with a card in the second. The third argument is the favourite card's serial, 0
        // for none.
        world.Deck(1, 1, 5001, 1, {n, r, sr});
        world.Deck(2, 1, 0, 0, {});
        world.Deck(3, 1, 5002, 1, {{}, r});
        world.Deck(101, 2, 0, 0, {});
        world.Deck(102, 2, 5004, 1, {boosted});
        screen = platform::Instantiate<CardDeckUI>(CardDeckUI::Layout(), canvas);
        screen->SetAsFirstSibling();  // under the popups, as in the scene
    }

    // Creates the working copy with the given deck chosen, then initializes the screen and runs
    // one frame. The order matters: the panels read their decks from that copy.
    void Open(int deckId) {
        world.EditDecks(deckId);
        screen->Initialize(
            [this](int id) {
                changes.push_back(id);
                // The arrows merely report the new id. The panel looks its deck up by the id in
                // the working copy, so without this write it would go on showing the old deck.
                GameData::Instance().changedCardDeck->deckId = id;
            },
            [this](const userIdolCard* card, int rarity) {
                // An empty slot arrives as a null card and is recorded as serial 0, so a test can
                // compare plain pairs.
                selected.push_back({card ? card->cardSerialNo : 0, rarity});
            });
        harness.Step();
    }
    // Relies on one of the two panels being active: the extra panel is returned whenever the
    // normal one is not.
    DeckUI& Shown() { return screen->deckNormal->ActiveSelf() ? *screen->deckNormal : *screen->deckSec; }
    CardDeckItemUI& Slot(size_t i) { return *Shown().deckCards.at(i); }
    std::string Number() {
        return Shown().deckNum.txtNow->GetText() + "/" + Shown().deckNum.txtMax->GetText();
    }

    testing::CardsWorld world;
    CardDeckUI* screen = nullptr;
    std::vector<int> changes;
    std::vector<std::pair<int64_t, int>> selected;
};

TEST(DeckNum, StepsRoundThePanelsDecks) {
    struct Case {
        int deckId, max;
        bool normal, next;
        int expected;
    };
    // Extra ids start at 101, so stepping on from 102 with two decks wraps to 101, not to 1 or
    // 103. With a single deck both directions return the same id.
    const Case cases[] = {
        {1, 3, true, true, 2},      {3, 3, true, true, 1},
        {1, 3, true, false, 3},     {2, 3, true, false, 1},
        {1, 1, true, true, 1},      {1, 1, true, false, 1},
        {102, 2, false, true, 101}, {101, 2, false, false, 102},
        {5, 0, true, true, 5},  // no deck of the type: stays
    };
    for (const Case& c : cases) {
        DeckNum number;
        // SetDeckNum takes just an id and a count, so the type has to be set separately.
        number.isNormal = c.normal;
        number.SetDeckNum(c.deckId, c.max);
        EXPECT_EQ(number.Next(c.next), c.expected) << c.deckId << (c.next ? " next" : " previous");
    }
}

TEST_F(CardDeckUITest, ArrowsCycleThroughTheDecksOfTheShownType) {
    Open(1);
    EXPECT_EQ(Number(), "1/3");
    for (const char* expected : {"2/3", "3/3", "1/3"}) {
        TapButton(*screen, "deckNormal/Next");
        EXPECT_EQ(Number(), expected);
    }
    TapButton(*screen, "deckNormal/Previous");
    EXPECT_EQ(Number(), "3/3");
    // Opening deck 1 reports nothing: the list starts with the id of the first tap. The last entry
    // is the step back from 1, which wraps to 3.
    EXPECT_EQ(changes, (std::vector<int>{2, 3, 1, 3}));
    EXPECT_EQ(GameData::Instance().changedCardDeck->deckId, 3);
}

TEST_F(CardDeckUITest, TheTypeTabsReturnToTheDeckShownBefore) {
    Open(2);
    TapButton(*screen, "TabExtra");  // the first extra deck of the server's list
    EXPECT_TRUE(screen->deckSec->ActiveSelf());
    EXPECT_FALSE(screen->deckNormal->ActiveSelf());
    EXPECT_EQ(Number(), "1/2");
    TapButton(*screen, "deckSec/Next");
    EXPECT_EQ(Number(), "2/2");  // deck 102
    TapButton(*screen, "TabNormal");
    // The normal panel kept deck 2 while the extra one was shown, and the tab puts that id back
    // into the working copy.
    EXPECT_EQ(GameData::Instance().changedCardDeck->deckId, 2);
    EXPECT_EQ(Number(), "2/3");
    TapButton(*screen, "TabExtra");
    EXPECT_EQ(GameData::Instance().changedCardDeck->deckId, 102);
    EXPECT_EQ(changes, std::vector<int>{102});  // the tabs write the id themselves
}

TEST_F(CardDeckUITest, SlotsShowLevelBonusAndEmptySlots) {
    Open(1);
    ASSERT_EQ(Shown().deckCards.size(), 5u);
    EXPECT_EQ(Slot(0).txtLevel->GetText(), "3");
    EXPECT_EQ(Slot(0).txtPctg->GetText(), "2.5％");
    EXPECT_TRUE(Slot(1).goMax->ActiveSelf());  // at its maximum level
    EXPECT_FALSE(Slot(1).txtLevel->ActiveSelf());
    // A card without a bonus shows a long dash, while an empty slot shows a plain hyphen for both
    // level and bonus.
    EXPECT_EQ(Slot(2).txtPctg->GetText(), "ー");  // no bonus
    EXPECT_EQ(Slot(3).txtLevel->GetText(), "-");
    EXPECT_EQ(Slot(3).txtPctg->GetText(), "-");
    EXPECT_TRUE(Slot(0).goOshiFrame->ActiveSelf());
    EXPECT_EQ(Shown().txtOshiMemberName->GetText(), "ミサキ");
    // Member 1's cards only: 2.50 % + 4.00 %.
    EXPECT_EQ(Shown().totalPctg->txt->GetText(), "6.5");

    // An empty slot is tapped on its own image, a filled one on the card widget lying in it.
    ASSERT_TRUE(harness.Tap(*Slot(3).img));
    ASSERT_TRUE(harness.Tap(*Slot(0).common_card));
    // The fourth slot is empty, so the card is null, but the rarity of its tier, 7, is still
    // passed on. The first slot gives its card and rarity 1.
    EXPECT_EQ(selected, (std::vector<std::pair<int64_t, int>>{{0, 7}, {5001, 1}}));

    TapButton(*screen, "TabExtra");
    TapButton(*screen, "deckSec/Next");  // deck 102
    ASSERT_TRUE(harness.Tap(*Slot(4).img));
    // Slots of an extra deck have no tier, so the rarity is 0 as well.
    EXPECT_EQ(selected.back(), (std::pair<int64_t, int>{0, 0}));
    // An extra deck counts every card, raised by the boost while one is in its bonus period.
    EXPECT_EQ(Shown().totalPctg->txt->GetText(), "3.0");
}

TEST_F(CardDeckUITest, FollowsANewFavouriteCardAndHomeCard) {
    Open(1);
    // Deck 1 is the first in the list and the one shown. It is changed behind the panel's back,
    // without any call to the screen, so the panel has to notice on its own.
    userIdolCardDeck& edited = GameData::Instance().changedCardDeck->decks->front();
    edited.oshiCardSerialNo = 5003;
    edited.memberId = 2;
    harness.Step();
    EXPECT_FALSE(Slot(0).goOshiFrame->ActiveSelf());
    EXPECT_TRUE(Slot(2).goOshiFrame->ActiveSelf());
    EXPECT_EQ(Shown().txtOshiMemberName->GetText(), "ユイ");
    // The total runs from 6.5 towards its new value over several frames. Member 2's one card has
    // no bonus, so it ends at 0.0 once the 20 frames have passed.
    EXPECT_NE(Shown().totalPctg->txt->GetText(), "0.0");  // moving over
    harness.Step(20);
    EXPECT_EQ(Shown().totalPctg->txt->GetText(), "0.0");

    EXPECT_FALSE(Slot(1).goLock->ActiveSelf());
    // Replacing the home card is enough to move the lock: the panel compares it with the card it
    // last drew the locks for.
    world.User().oshiIdolCardHome = std::make_shared<userIdolCard>(world.Owned(5002, 103, 400));
    harness.Step();
    EXPECT_TRUE(Slot(1).goLock->ActiveSelf());
    EXPECT_FALSE(Slot(0).goLock->ActiveSelf());
}

// The proposals of a reply: slot cards found by serial (an unknown serial leaves its slot empty), the
// preview's total, and OK writing the proposal into the working copy.
class AutoDeckTest : public CardDeckUITest {
protected:
    // Hides the fixture's Open, which is called by its qualified name to set up the screen first.
    // The deck type and callback are set before ShowProposals, which may already need them.
    SelectAutoCardDeck* Open(int deckType, int deckId, std::vector<autoIdolCardDeck> proposals,
                             std::vector<userIdolCard> cards) {
        CardDeckUITest::Open(deckId);
        auto* popup = popups->AddChild<SelectAutoCardDeck>(SelectAutoCardDeck::Layout(), false);
        popup->deckType = deckType;
        popup->onChangeDeck = [this](bool changed) { reports.push_back(changed); };
        auto decks = std::make_shared<autoIdolCardDeckList>();
        for (const autoIdolCardDeck& deck : proposals) decks->push_back(deck);
        auto list = std::make_shared<userIdolCardList>();
        for (const userIdolCard& card : cards) list->push_back(card);
        popup->ShowProposals(decks, list);
        harness.Step();
        return popup;
    }
    // The slots go from the lowest tier to the highest, with 0 for an empty one.
    static autoIdolCardDeck Proposal(const char* name, int deckId, int64_t favourite,
                                     std::array<int64_t, 5> slots) {
        autoIdolCardDeck deck;
        deck.autoSelectDeckName = name;
        deck.cardDeckId = deckId;
        deck.cardSerialNo = favourite;
        deck.cardSerialNoN = slots[0];
        deck.cardSerialNoR = slots[1];
        deck.cardSerialNoSR = slots[2];
        deck.cardSerialNoUR = slots[3];
        deck.cardSerialNoSEC = slots[4];
        return deck;
    }
    std::vector<bool> reports;
};

TEST_F(AutoDeckTest, OkReplacesTheShownDeckWithTheSelectedProposal) {
    const userIdolCard n = world.Owned(5001, 101, 250), r = world.Owned(5002, 103, 400),
                       sr = world.Owned(5003, 105, 900);
    // The second proposal names serial 7777, which is not among the cards of the reply.
    auto* popup = Open(1, 2,
                       {Proposal("ボーナス重視", 2, 5003, {5001, 5002, 5003, 0, 0}),
                        Proposal("推しメン重視", 2, 5001, {5001, 5002, 7777, 0, 0})},
                       {n, r, sr});
    ASSERT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(popup->deckNormal->deckNum.txtNow->GetText(), "2");
    // A normal deck counts the favourite member's cards only: member 2's 9.00 %.
    EXPECT_EQ(popup->deckNormal->totalPctg->txt->GetText(), "9.0");
    // Takes the sounds played so far, so that the check below sees none but those of the
    // selection.
    Sounds();
    popup->OnSelectConf(0);  // already selected: nothing, not even a sound
    EXPECT_TRUE(Sounds().empty());
    TapButton(*popup, "Panel/Body/List/Viewport/Content/SelectAutoCardDeckItem/Button");
    popup->OnSelectConf(1);
    EXPECT_EQ(popup->confType, 1);
    // The favourite is now member 1's card, so 2.50 and 4.00 count and member 2's 9.00 does not.
    EXPECT_EQ(popup->deckNormal->totalPctg->txt->GetText(), "6.5");
    EXPECT_EQ(popup->selectAutoCardDeckItems[1]->imgBack->GetColor(),
              popup->selectAutoCardDeckItems[1]->colorSelected);
    TapButton(*popup, "Panel/Body/OK");
    harness.Step();
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Deck 2 was empty before, so each value found in it now comes from the proposal.
    const userIdolCardDeck* deck = EditedDeck(2);
    ASSERT_TRUE(deck && deck->userIdolCardList);
    EXPECT_EQ(deck->oshiCardSerialNo, 5001);
    EXPECT_EQ(deck->memberId, 1);
    std::vector<int64_t> serials;
    for (const userIdolCard& card : *deck->userIdolCardList) serials.push_back(card.cardSerialNo);
    EXPECT_EQ(serials, (std::vector<int64_t>{5001, 5002, 0, 0, 0}));  // the unknown serial is an empty slot
    // The callback of this test just records the report, so the panel has to be rebuilt by hand
    // before its slots show the new cards.
    screen->UpdateDeck();
    EXPECT_EQ(Shown().deckCards.at(0)->userCard->cardSerialNo, 5001);
}

TEST_F(AutoDeckTest, CancelLeavesTheDeckAlone) {
    auto* popup = Open(1, 1, {Proposal("A", 1, 5003, {0, 0, 5003, 0, 0})}, {world.Owned(5003, 105, 900)});
    TapButton(*popup, "Panel/Body/Cancel");
    harness.Step();
    EXPECT_EQ(reports, std::vector<bool>{false});
    // The proposal would have made 5003 the favourite; 5001 is the value from the setup.
    EXPECT_EQ(EditedDeck(1)->oshiCardSerialNo, 5001);
}

TEST_F(AutoDeckTest, WithoutAUsableCardOnlyTheMessageShows) {
    // A default card has serial 0, the mark of an empty slot, so the list holds an entry but
    // nothing that could be put into a deck.
    auto* popup = Open(2, 101, {Proposal("A", 101, 0, {})}, {userIdolCard()});
    EXPECT_FALSE(popup->ActiveSelf());
    AbstractPopup* dialog = Newest(false);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(harness.FindText(SelectAutoCardDeck::kNoExtraCard), nullptr);
    TapButton(*dialog, "Panel/OK");
    harness.Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());  // the dialog and the hidden popup are closed
    // Neither true nor false is reported: the popup was never shown, so there was nothing to
    // accept or cancel.
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace morvane
