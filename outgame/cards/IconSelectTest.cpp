/*
 * Opens the real icon popup from its layout over a small card world and works it by taps and
 * dropdown changes. Opening waits some frames for the grid to fill and then drops the sounds heard
 * so far, so each test starts from a settled popup. The tests read the preview, the cells' marks
 * and the offered categories; none presses OK.
 */
#include "outgame/cards/IconSelect.h"

#include <gtest/gtest.h>

#include "outgame/cards/CardsTestFixture.h"
#include "outgame/cards/TotalPctg.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "ui/popup/PopupTestWorld.h"
#include "ui/widgets/ListItemContent.h"
#include "ui/widgets/UICustomGridLayoutGroup.h"

namespace morvane {
namespace {

// The deck in use: a favourite card of member 1 in costume 7 (5.00 %); icons of two categories, one of
// them the costume icon of member 1 in costume 7.
class IconSelectTest : public testing::PopupTestWorld {
protected:
    void SetUp() override {
        PopupTestWorld::SetUp();
        world.Member(1, "ミサキ");
        world.Card(101, 1, 1, 7);
        // The favourite is the deck's only card, so the deck sum is 500 in every test that keeps
        // it.
        world.Deck(1, 1, 5001, 1, {world.Owned(5001, 101, 500)});
        world.User().cardDeckId = 1;
        world.User().iconId = 500;
        world.IconRarity(1, 10000);
        world.IconRarity(4, 12000);
        GameData::Instance().costumeUpSuicidePctg = 30000;
        MstIconCategory normal, costume, empty;
        normal.iconCategoryId = 1, normal.iconCategoryName = "ノーマル";
        costume.iconCategoryId = 2, costume.iconCategoryName = "衣装";
        empty.iconCategoryId = 3, empty.iconCategoryName = "イベント";
        for (const MstIconCategory& category : {normal, costume, empty})
            MasterData::Instance().mstIconCategoryList->push_back(category);
        world.Icon(500, 1, 0, 1, "スマイル");
        world.Icon(1001, 4, 7, 2, "夏衣装ミサキ");
        world.Icon(1002, 4, 8, 2, "冬衣装ミサキ");
        // The third category has an icon in the master data, but the player doesn't own it. The
        // category therefore passes the test for existing icons and drops out only at the test for
        // owned ones.
        world.Icon(600, 1, 0, 3, "未所持");
        world.OwnIcon(500, 1);
        world.OwnIcon(1001, 1, true);
        world.OwnIcon(1002, 2);
    }
    std::vector<std::string> EffectNames() const override { return {IconSelect::kMatchSe}; }
    IconSelect* Open() {
        auto* popup = popups->AddChild<IconSelect>(IconSelect::Layout(), false);
        harness.Step(5);  // the grid's set-up and first fill
        Sounds();
        return popup;
    }
    // Searches by icon id because cells are reused, and finds only cells now on screen; null means
    // that the icon isn't shown.
    IconSelectItem* Cell(IconSelect& popup, int iconId) {
        for (const auto& [index, cell] : popup.grid->ShownCells()) {
            auto* item = cell->FindInChildren<IconSelectItem>();
            if (item && item->userIcon_.iconId == iconId) return item;
        }
        return nullptr;
    }
    testing::CardsWorld world;
};

TEST_F(IconSelectTest, ThePreviewFollowsTheIconUnderSelection) {
    IconSelect* popup = Open();
    EXPECT_EQ(popup->totalPctg->txt->GetText(), "5.0%");
    EXPECT_EQ(popup->nameData.icon->GetText(), "スマイル");
    EXPECT_EQ(popup->nameData.member->GetText(), "ミサキ");
    EXPECT_FALSE(popup->nameData.effect->ActiveSelf());
    // Four icons exist in the master data, three of them owned.
    ASSERT_EQ(popup->grid->ShownCells().size(), 3u);
    EXPECT_TRUE(Cell(*popup, 500)->selected);
    EXPECT_TRUE(Cell(*popup, 1001)->badge->ActiveSelf());
    EXPECT_EQ(Cell(*popup, 1002)->haveData.num->GetText(), "x2");

    TapButton(*Cell(*popup, 1001), "Button");
    // The favourite card's costume: x3.0, and one owned icon of the costume adds no count bonus.
    EXPECT_TRUE(popup->nameData.effect->ActiveSelf());
    EXPECT_EQ(popup->nameData.icon->GetColor(), popup->nameData.match);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"button", IconSelect::kMatchSe}));
    // The change is animated, so the total is read only after it has had time to arrive: 500 x
    // 30000 = 15,000,000, or 150 tenths.
    harness.Step(20);
    EXPECT_EQ(popup->totalPctg->txt->GetText(), "15.0%");
    EXPECT_TRUE(Cell(*popup, 1001)->selected);
    EXPECT_FALSE(Cell(*popup, 500)->selected);

    // Two owned icons of costume 8 add 10 to 12000, and 500 x 12010 = 6,005,000 rounds to 60
    // tenths.
    TapButton(*Cell(*popup, 1002), "Button");  // a costume icon of another costume: x1.2 + 10
    harness.Step(20);
    EXPECT_FALSE(popup->nameData.effect->ActiveSelf());
    EXPECT_EQ(popup->totalPctg->txt->GetText(), "6.0%");
    Sounds();
    TapButton(*Cell(*popup, 1002), "Button");  // the selected cell: nothing
    EXPECT_TRUE(Sounds().empty());
}

// Three entries remain: all icons, then the two categories with owned icons. Entry 2 is the second
// category, which holds both costume icons, so the list shrinks from three to two.
TEST_F(IconSelectTest, CategoriesWithoutOwnedIconsAreNotOffered) {
    IconSelect* popup = Open();
    ASSERT_EQ(popup->dropdownIcon->options.size(), 3u);
    EXPECT_EQ(popup->dropdownIcon->options[0].text, IconSelect::kAll);
    EXPECT_EQ(popup->dropdownIcon->options[2].text, "衣装");
    popup->dropdownIcon->SetValue(2);
    harness.Step(5);
    EXPECT_EQ(popup->selectIconList.size(), 2u);
    EXPECT_EQ(popup->grid->ShownCells().size(), 2u);
}

TEST_F(IconSelectTest, WithoutAFavouriteCardTheTotalStaysNought) {
    // Serial 0 stands for no favourite. The deck still holds its card, but the popup takes no sum
    // from it, so even a costume icon's factor multiplies 0.
    world.Info().userIdolCardDeckList->front().oshiCardSerialNo = 0;
    IconSelect* popup = Open();
    EXPECT_FALSE(popup->nameData.member->ActiveSelf());
    TapButton(*Cell(*popup, 1001), "Button");
    harness.Step(20);
    EXPECT_EQ(popup->totalPctg->txt->GetText(), "0.0%");
}

}  // namespace
}  // namespace morvane
