/*
 * Runs the item deck editor on a small set of owned stamps and glow sticks and checks what the
 * player would see against the decks being edited. The fixture fills the shared master data and
 * the player's lists, and each test then opens the popup through its real layout. Most steps call
 * the page and item handlers directly, while the closing test taps the button by its path in the
 * scene.
 */
#include "outgame/cards/ChangeItemSelect.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardsTestFixture.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

// Stamps 1-3 owned (3 new), glow sticks 7 (x4) owned; stamp deck 1 holds 1 and 2; the decks in use are
// stamp deck 1 and glow-stick deck 0 (none yet).
class ChangeItemSelectTest : public testing::PopupTestWorld {
protected:
    // Opens no popup, so a test can still change the data before it calls Open, as the closing
    // test does with the new flag.
    void SetUp() override {
        PopupTestWorld::SetUp();
        MasterData& master = MasterData::Instance();
        for (int id : {1, 2, 3}) {
            MstStamp stamp;
            stamp.stampId = id;
            master.mstStampList->push_back(stamp);
            userStamp owned;
            owned.stampId = id;
            owned.isNew = id == 3;
            Info().userStampList->push_back(owned);
        }
        MstCyalume cyalume;
        cyalume.cyalumeId = 7;
        master.mstCyalumeList->push_back(cyalume);
        userCyalume owned;
        owned.cyalumeId = 7;
        owned.cyalumeCnt = 4;
        Info().userCyalumeList->push_back(owned);
        for (int id : {1, 2, 3}) {
            userStampDeck deck;
            deck.deckId = id;
            // A deck has five places and 0 marks an empty one; decks 2 and 3 keep their default
            // contents.
            if (id == 1) deck.stampIds = {1, 2, 0, 0, 0};
            Info().userStampDeckList->push_back(deck);
            userCyalumeDeck sticks;
            sticks.cyalumeDeckId = id;
            Info().userCyalumeDeckList->push_back(sticks);
        }
        world.User().stampDeckId = 1;
        world.User().cyalumeDeckId = 0;
    }
    // The master data is a singleton that outlives the test, so without this the next SetUp would
    // add the same ids a second time.
    void TearDown() override {
        MasterData::Instance().mstStampList->clear();
        MasterData::Instance().mstCyalumeList->clear();
    }
    userInfo& Info() { return world.Info(); }
    // Page 0 is the stamps and page 1 the glow sticks. One frame is run after Show before the
    // popup is handed to the test.
    ChangeItemSelect* Open(int page) {
        auto* popup = popups->AddChild<ChangeItemSelect>(ChangeItemSelect::Layout(), false);
        popup->Show(page);
        harness.Step();
        return popup;
    }
    // Gives null for an id the page does not show; the tests use the result unchecked, so they ask
    // for ids that SetUp made owned.
    ChangeItem* Item(ChangeItemPageBase& page, int id) {
        for (ChangeItem* item : page.changeItems) {
            if (item->itemId == id) return item;
        }
        return nullptr;
    }
    testing::CardsWorld world;
};

TEST_F(ChangeItemSelectTest, ItemsGoIntoTheSelectedSlotAndOutAgain) {
    ChangeItemSelect* popup = Open(0);
    ChangeItemPageBase& stamps = *popup->changeItemPageBases[0];
    EXPECT_TRUE(stamps.ActiveSelf());
    EXPECT_EQ(stamps.txtDeckNow->GetText(), "1");
    EXPECT_TRUE(Item(stamps, 1)->imgSet->ActiveSelf());
    EXPECT_FALSE(Item(stamps, 3)->imgSet->ActiveSelf());
    EXPECT_TRUE(Item(stamps, 3)->imgNew->ActiveSelf());
    EXPECT_FALSE(stamps.IsChangedDeck());

    Item(stamps, 3)->OnSelect();  // no slot selected: only the sound
    EXPECT_EQ(stamps.deckBuf[0], (ChangeItemPageBase::Deck{1, 2, 0, 0, 0}));
    // Slot 4 is the last of the five. The stamp has to land exactly there although slots 2 and 3
    // are empty too, so filling does not move items together.
    stamps.OnDeckItemChange(4);
    Item(stamps, 3)->OnSelect();
    EXPECT_EQ(stamps.deckBuf[0], (ChangeItemPageBase::Deck{1, 2, 0, 0, 3}));
    EXPECT_TRUE(Item(stamps, 3)->imgSet->ActiveSelf());
    EXPECT_EQ(stamps.changeItemDecks[4]->itemId, 3);
    EXPECT_TRUE(stamps.IsChangedDeck());
    Item(stamps, 3)->OnSelect();  // the item the slot holds: out again
    EXPECT_EQ(stamps.deckBuf[0], (ChangeItemPageBase::Deck{1, 2, 0, 0, 0}));
    // Two edits were made, but the deck has its first contents again: a change is judged by
    // comparing contents, not by counting edits.
    EXPECT_FALSE(stamps.IsChangedDeck());
}

TEST_F(ChangeItemSelectTest, TheArrowsPutAnotherDeckInUse) {
    ChangeItemSelect* popup = Open(1);
    ChangeItemPageBase& sticks = *popup->changeItemPageBases[1];
    EXPECT_TRUE(sticks.ActiveSelf());
    EXPECT_FALSE(popup->changeItemPageBases[0]->ActiveSelf());
    EXPECT_EQ(world.User().cyalumeDeckId, 1);  // none in use: deck 1
    EXPECT_FALSE(sticks.nothing->ActiveSelf());
    EXPECT_EQ(Item(sticks, 7)->have.txtCount->GetText(), "x4");
    ChangeItemPageBase& stamps = *popup->changeItemPageBases[0];
    // The arrows wrap around the three decks: left from deck 1 gives 3, then right gives 1 and
    // right again gives 2. The stamp page is hidden all the while, since the popup was opened on
    // page 1.
    stamps.OnLeft();
    EXPECT_EQ(stamps.txtDeckNow->GetText(), "3");
    stamps.OnRight();
    stamps.OnRight();
    EXPECT_EQ(stamps.DeckIdInUse(), 2);
    // No slot was edited here; having another deck in use is enough to count as a change.
    EXPECT_TRUE(stamps.IsChangedDeck());
    EXPECT_FALSE(Item(stamps, 1)->imgSet->ActiveSelf());  // deck 2 is empty
}

TEST_F(ChangeItemSelectTest, ClosingWithoutChangesOrNewItemsClosesAtOnce) {
    // The last stamp is id 3, the one SetUp marks as new, so nothing new is left to hold up the
    // closing.
    Info().userStampList->back().isNew = false;
    ChangeItemSelect* popup = Open(0);
    // The path follows the node names given in the layout, so renaming the button there breaks
    // this lookup.
    TapButton(*popup, "Panel/Body/Close");
    harness.Step();
    EXPECT_TRUE(popups->baseLayerItems.empty());
}

}  // namespace
}  // namespace morvane
