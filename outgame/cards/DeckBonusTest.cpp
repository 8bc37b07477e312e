/*
 * Checks the bonus arithmetic and the widget that shows it. The first group builds decks and icons
 * in a small card world, sends them through icon lookup, deck sum, factor and rounding in one
 * call, and compares totals in tenths of a percent. The second group drives the total's text by
 * itself, covering its colour, its crown and sound, and its timed move to a new value. Card
 * bonuses are in hundredths of a percent and factors in ten-thousandths, so a product of 100,000
 * makes one tenth.
 */
#include "outgame/cards/DeckBonus.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/testing/UiHarness.h"
#include "platform/ui/Text.h"
#include "ui/audio/AudioManager.h"
#include "ui/popup/PopupTestWorld.h"

namespace morvane {
namespace {

// Member 1's cards of costume 7 and 8, a card of member 2; a normal icon (x1.5), a costume icon of member
// 1 and one of member 2, both in costume 7 (rarity 4, x1.2), and an icon without a rarity record.
class DeckBonusTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Card(11, 1, 1, 7);
        world.Card(12, 1, 3, 8);
        world.Card(21, 2, 5, 7);
        world.IconRarity(1, 15000);
        world.IconRarity(4, 12000);
        world.Icon(500, 1, 0);
        world.Icon(1001, 4, 7);
        world.Icon(1002, 4, 7);
        world.Icon(900, 9, 0);
        // The costume factor, x3.0, takes the place of the x1.2 of rarity 4 when the costume rule
        // holds; it isn't multiplied with it.
        GameData::Instance().costumeUpSuicidePctg = 30000;
    }
    // Looks the icon up again on each call, so a test may change the world's icons between two
    // totals.
    int64_t Total(const userIdolCardDeck& deck, int iconId) {
        return DeckBonus::DeckTotal(deck, DeckBonus::MakeIconData(iconId, MasterData::Instance()),
                                    GameData::Instance(), MasterData::Instance());
    }
    testing::CardsWorld world;
};

TEST_F(DeckBonusTest, IconFactorsAndDeckSums) {
    // Serial, card id and bonus: 5.00 % and 2.50 % for member 1, which sum to 750, and 9.00 % for
    // member 2.
    const userIdolCard a = world.Owned(1, 11, 500), b = world.Owned(2, 12, 250),
                       other = world.Owned(3, 21, 900);
    struct Case {
        const char* what;
        int deckType;
        int64_t favourite;
        int member;
        std::vector<userIdolCard> cards;
        int iconId;
        int64_t total;
    };
    // For the costume rows, 750 x 30000 = 22,500,000 gives 225 when the rule holds, and 750 x
    // 12000 = 9,000,000 gives 90 when it fails. The extra deck counts all three cards: 500 + 250 +
    // 900 = 1650, hence 165.
    const Case cases[] = {
        {"no icon: x1.0", 1, 1, 1, {a, b}, 0, 75},
        {"only other members' cards in a normal deck", 1, 3, 2, {a, b}, 0, 0},
        {"a normal deck counts the favourite member's cards", 1, 1, 1, {a, b, other}, 0, 75},
        {"rarity factor", 1, 1, 1, {a, b}, 500, 113},  // 750 x 15000 = 11,250,000 -> 112.5 rounds up
        {"no rarity record: x1.0", 1, 1, 1, {a, b}, 900, 75},
        {"unknown icon: x1.0", 1, 1, 1, {a, b}, 777, 75},
        {"costume icon of the member, favourite in its costume", 1, 1, 1, {a, b}, 1001, 225},
        {"favourite card in another costume", 1, 2, 1, {a, b}, 1001, 90},
        {"costume icon of another member", 1, 1, 1, {a, b}, 1002, 90},
        {"favourite serial in no slot", 1, 99, 1, {a, b}, 1001, 90},
        {"extra deck without a boosted card ignores the boost", 2, 1, 1, {a, b, other}, 0, 165},
    };
    // Set for every row although no row may use it: the normal decks ignore the boost, and the
    // extra deck holds no card in its bonus period. Applied by mistake, it would turn 165 into
    // 330.
    world.User().favoriteBoost = 200;
    for (const Case& c : cases) {
        world.Info().userIdolCardDeckList->clear();
        const userIdolCardDeck& deck = world.Deck(1, c.deckType, c.favourite, c.member, c.cards);
        EXPECT_EQ(Total(deck, c.iconId), c.total) << c.what;
    }
}

TEST_F(DeckBonusTest, OneBoostedCardRaisesTheWholeExtraDeck) {
    world.User().favoriteBoost = 150;
    // Only the first card is in its bonus period, yet the boost applies to the whole sum. Raising
    // that card alone would give 750 + 250 + 900 = 1900, a total of 190. With favourite and member
    // both 0, the cards still count, as an extra deck doesn't filter by member.
    const userIdolCardDeck& deck = world.Deck(
        101, 2, 0, 0, {world.Owned(1, 11, 500, 1, 1), world.Owned(2, 12, 250), world.Owned(3, 21, 900)});
    EXPECT_EQ(Total(deck, 0), 248);  // 1650 x 150 / 100 = 2475 -> 247.5 rounds up
}

TEST_F(DeckBonusTest, CostumeIconsAddTheirCountBonusWithOrWithoutTheCostumeRule) {
    // The count runs over the costume, not the icon: 49 of one and 1 of the other make 50 for both
    // totals below.
    world.OwnIcon(1001, 49);
    world.OwnIcon(1002, 1);  // 50 of costume 7: +490
    const userIdolCardDeck& deck = world.Deck(1, 1, 1, 1, {world.Owned(1, 11, 1000)});
    EXPECT_EQ(Total(deck, 1001), 305);  // 1000 x 30490
    EXPECT_EQ(Total(deck, 1002), 125);  // 1000 x 12490, the costume rule not met
}

// The halfway point is a product of 50,000: one less drops to 0, and 50,000 itself gives a full
// tenth.
TEST(DeckBonusRounding, HalfUpToATenth) {
    EXPECT_EQ(DeckBonus::Total(49999, 1), 0);
    EXPECT_EQ(DeckBonus::Total(50000, 1), 1);
    EXPECT_EQ(DeckBonus::Total(500, 10000), 50);
    EXPECT_FLOAT_EQ(DeckBonus::Shown(50), 5.0f);
}

class TotalPctgTest : public testing::PopupTestWorld {
protected:
    // The widget is put together by hand, so its parts are assigned before Initialize. The last
    // call empties the record of sounds, so a test sees only its own.
    void SetUp() override {
        PopupTestWorld::SetUp();
        total = canvas->AddChild<TotalPctg>("TotalPctg");
        total->txt = total->AddChild<platform::Text>("txt");
        total->percent = total->AddChild<platform::Text>("percent");
        total->crown = total->AddChild<platform::SceneObject>("crown");
        total->Initialize();
        harness.Step();
        Sounds();
    }
    std::vector<std::string> EffectNames() const override { return {"SFX_31"}; }
    TotalPctg* total = nullptr;
};

// The text changes colour from 1000.0 and the crown appears from 1525.0; both limits belong to the
// upper side, so each is tried just below and exactly on it.
TEST_F(TotalPctgTest, ColourAndCrownAtTheirThresholds) {
    EXPECT_FALSE(total->txt->ActiveSelf());
    EXPECT_FALSE(total->crown->ActiveSelf());
    total->SetValue(999.9f);
    EXPECT_EQ(total->txt->GetText(), "999.9");
    EXPECT_EQ(total->txt->GetColor(), total->normal);
    total->SetValue(1000.0f);
    EXPECT_EQ(total->txt->GetColor(), total->over);
    EXPECT_EQ(total->percent->GetColor(), total->over);
    total->SetValue(1524.9f);
    EXPECT_FALSE(total->crown->ActiveSelf());
    EXPECT_TRUE(Sounds().empty());
    total->SetValue(1525.0f);
    EXPECT_TRUE(total->crown->ActiveSelf());
    total->SetValue(1600.0f);  // staying above rings nothing more
    harness.Step();
    // A single entry after both 1525 and 1600 shows that the sound belongs to the crown's
    // appearance, not to each value above the limit.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SFX_31"});
}

// An animated target leaves the old value in place until the next frame, then climbs without
// stepping back. After 17 frames it's still under way, and two more bring it exactly to the
// target; a target set without animation shows at once.
TEST_F(TotalPctgTest, AChangeMovesOverWithinTheAnimationTime) {
    total->SetTarget(10.0f, false);
    EXPECT_EQ(total->txt->GetText(), "10.0");
    total->SetTarget(40.0f, true);
    EXPECT_EQ(total->txt->GetText(), "10.0");
    float last = 10.0f;
    for (int frame = 0; frame < 17; ++frame) {
        harness.Step();
        EXPECT_GE(total->old_totalPctg, last);
        last = total->old_totalPctg;
    }
    EXPECT_LT(last, 40.0f);
    harness.Step(2);  // 0.3 s have passed
    EXPECT_FLOAT_EQ(total->old_totalPctg, 40.0f);
    EXPECT_EQ(total->txt->GetText(), "40.0");
    total->SetTarget(5.0f, false);
    EXPECT_EQ(total->txt->GetText(), "5.0");
}

}  // namespace
}  // namespace morvane
