// The title badges in both forms and the sprite card: when a badge draws, which background, stars and
// number panel it shows, and what a card without a picture shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/MasterData.h"
#include "ui/widgets/PictureTestWorld.h"
#include "ui/widgets/Sprite_Card.h"
#include "ui/widgets/SyougouSprite.h"
#include "ui/widgets/SyougouUI.h"

namespace morvane {
namespace {

// Fixture that gives both badge forms the same titles. With downloads on, a badge here needs two
// things a test adds itself: LoadColours() for the table that lets it draw, and Picture() for the
// background. Leaving one of them out is how the tests reach the waiting and the hidden states.
class SyougouTest : public testing::PictureTestWorld {
protected:
    void SetUp() override {
        titles = h.Scene().AddChild<SyougouManager>();
        auto& master = MasterData::Instance();
        // The list is replaced, not added to, so titles left by another test can't answer for
        // these ids.
        master.mstSyogoList = std::make_unique<MstSyogoList>();
        // id, type, bgId, eventNumber
        const int rows[][4] = {{1, 1, 10001, 0},  {2, 20, 100, 0},  {3, 30, 30001, 0}, {4, 1, 40012, 7},
                               {5, 1, 20013, 12}, {6, 1, 20014, 3}, {7, 30, 40011, 5}, {8, 1, 55555, 0}};
        // Row 7 pairs the star type 30 with a grand-prix background, where the two forms differ,
        // and row 8 uses a background the colour table doesn't list.
        for (const auto& r : rows) {
            MstSyogo syogo;
            syogo.syogoId = r[0], syogo.syogoType = r[1], syogo.bgId = r[2], syogo.eventNumber = r[3];
            syogo.syogoName = "称号" + std::to_string(r[0]);
            master.mstSyogoList->push_back(syogo);
        }
        // With downloads on, a badge holds back until the colour table is there, which the waiting
        // test relies on.
        GameData::Instance().enableDownloadBundle = true;
        ui = platform::Instantiate<SyougouUI>(SyougouUI::Standard(), canvas);
        sprite = platform::Instantiate<SyougouSprite>(SyougouSprite::Standard(), &h.Scene());
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(sprite, nullptr);
    }
    // MasterData and GameData are singletons that outlive the fixture, so the titles and the
    // download switch are put back for the next test.
    void TearDown() override {
        MasterData::Instance().mstSyogoList = std::make_unique<MstSyogoList>();
        GameData::Instance().enableDownloadBundle = false;
    }
    // The colour table with entries for every background but 55555, as the titles' bundle brings it.
    void LoadColours() {
        ScriptableSyougou table;
        // Only 100 is listed for the tiered title; its higher backgrounds 101 to 104 have no entry
        // of their own.
        for (int bg : {10001, 100, 30001, 40012, 20013, 20014, 40011})
            table.lstInfo.push_back({bg, {1, 0, 0, 1}, {0, 0, 1, 1}});
        titles->scriptable = table;
        titles->loaded = true;
    }
    // The picture of a background, as the sprite cache would answer it.
    void Picture(int bgId) {
        auto cache = std::make_shared<ImageLoder::Cache>();
        // The sprite carries the asset name too, which lets a test read from the drawn sprite
        // which background was picked.
        cache->assetName = "syougou_icon_" + std::to_string(bgId);
        cache->sprite = platform::Sprite::Whole(std::make_shared<platform::Texture>(cache->assetName, 2, 2),
                                                cache->assetName);
        // Entered as already loaded, so a badge can have its picture within the single step most
        // checks allow.
        cache->loaded = true;
        loader->cacheList.Add(cache);
    }

    SyougouManager* titles = nullptr;
    SyougouUI* ui = nullptr;
    SyougouSprite* sprite = nullptr;
};

// The steps lie at counts 5, 7, 10 and 15. The cases take the last count below and the first count
// at each step where they can, such as 4 giving 100 and 5 giving 101, and 999 shows that the top
// background 104 has no upper end.
TEST_F(SyougouTest, ATieredTitleClimbsOneBackgroundPerTier) {
    LoadColours();
    for (int bg = 100; bg <= 104; ++bg) Picture(bg);
    const std::pair<int, int> cases[] = {{0, 100}, {4, 100},  {5, 101},  {6, 101},  {7, 102},
                                         {9, 102}, {10, 103}, {14, 103}, {15, 104}, {999, 104}};
    for (const auto& [count, bg] : cases) {
        // The same two badges are bound again for each count, so this also checks that a new
        // background replaces the one before.
        ui->SetData(2, count);
        sprite->SetData(2, count);
        h.Step();
        ASSERT_TRUE(ui->setting);
        ASSERT_NE(ui->imgSyougouBg->GetSprite(), nullptr);
        EXPECT_EQ(ui->imgSyougouBg->GetSprite()->name, "syougou_icon_" + std::to_string(bg)) << count;
        ASSERT_NE(sprite->imgSyougouBg->sprite, nullptr);
        EXPECT_EQ(sprite->imgSyougouBg->sprite->name, "syougou_icon_" + std::to_string(bg)) << count;
    }
}

TEST_F(SyougouTest, ABadgeWaitsForTheColourTableAndDrawsOnTheFrameAfterIt) {
    // The picture is there from the start, so the colour table is the one thing the badge is
    // waiting for.
    Picture(10001);
    ui->SetData(1, 0);
    h.Step(3);
    EXPECT_FALSE(ui->setting);
    EXPECT_FALSE(ui->goSyougouText->ActiveSelf());
    EXPECT_TRUE(titles->loaded);  // asked once; the bundle cannot come here
    LoadColours();
    h.Step();
    EXPECT_TRUE(ui->setting);
    EXPECT_TRUE(ui->imgSyougouBg->ActiveSelf());
    EXPECT_TRUE(ui->goSyougouText->ActiveSelf());
    EXPECT_EQ(ui->txtSyougou->GetText(), "称号1");
    EXPECT_FLOAT_EQ(ui->txtSyougou->GetColor().r, 1);
    EXPECT_FLOAT_EQ(ui->txtSyougou->shadowColor.b, 1);

    // Binding again waits for the next frame; an unknown title never draws.
    ui->SetData(99, 0);
    // SetData clears the flag at once, before a frame has run; title 99 has no row, so it stays
    // cleared afterwards.
    EXPECT_FALSE(ui->setting);
    h.Step(2);
    EXPECT_FALSE(ui->setting);
}

// No picture is added in this test: stars and number panels are switched when the title is bound
// and don't wait for the background.
TEST_F(SyougouTest, StarsAndNumberPanelsFollowTheTypeTheBackgroundAndTheColourEntry) {
    LoadColours();
    struct Case {
        int id;
        bool uiStars, uiEvent, uiGP;
        bool spriteStars, spriteEvent, spriteGP;
    };
    const Case cases[] = {
        {1, false, false, false, false, false, false},  // plain
        {3, true, false, false, true, false, false},    // stars
        {4, false, false, true, false, false, true},    // grand-prix number
        {5, false, true, false, false, true, false},    // event number
        {6, false, false, false, false, false, false},  // no panel for this background
        {7, true, false, false, true, false, true},     // stars; the sprite form still shows the number
        {8, false, false, false, false, false, false},  // no colour entry
    };
    for (const Case& c : cases) {
        // Title 5 has background 20013 and shows the event panel, while title 6 has 20014 and
        // shows none, so the exact id counts, not the range it lies in.
        ui->SetData(c.id, 40);
        sprite->SetData(c.id, 40);
        h.Step();
        ASSERT_TRUE(ui->setting && sprite->setting) << c.id;
        EXPECT_EQ(ui->goStars->ActiveSelf(), c.uiStars) << c.id;
        EXPECT_EQ(ui->eventNumber.goPanel->ActiveSelf(), c.uiEvent) << c.id;
        EXPECT_EQ(ui->eventGPNumber.goPanel->ActiveSelf(), c.uiGP) << c.id;
        EXPECT_EQ(sprite->goStars->ActiveSelf(), c.spriteStars) << c.id;
        EXPECT_EQ(sprite->eventNumber.goPanel->ActiveSelf(), c.spriteEvent) << c.id;
        EXPECT_EQ(sprite->eventGPNumber.goPanel->ActiveSelf(), c.spriteGP) << c.id;
        // The sprite form hides its panels only once: clear them for the next case.
        sprite->goStars->SetActive(false);
        sprite->eventNumber.goPanel->SetActive(false);
        sprite->eventGPNumber.goPanel->SetActive(false);
    }
    // The loop ended on title 8, which has no panel, so the badge goes back to title 4 to read the
    // 7 from its row.
    ui->SetData(4, 0);
    h.Step();
    EXPECT_EQ(ui->eventGPNumber.numberEvent->value(), 7);
    EXPECT_EQ(ui->eventGPNumber.numberEventShadow->value(), 7);
    // The shadow digits take the entry's text colour, which is red here; its shadow colour would
    // give 0.
    EXPECT_FLOAT_EQ(ui->eventGPNumber.numberEventShadow->color.r, 1);
    ui->SetData(3, 80);
    h.Step();
    // At a count of 80 the row is mixed: the first star uses picture 2 and the fifth picture 1.
    EXPECT_EQ(ui->paradiseStars[0]->GetSprite(), titles->spStars[2]);
    EXPECT_EQ(ui->paradiseStars[4]->GetSprite(), titles->spStars[1]);
}

TEST_F(SyougouTest, WithoutAPictureTheBackgroundStaysHiddenUnlessDownloadsAreOff) {
    LoadColours();
    ui->SetData(1, 0);
    sprite->SetData(1, 0);
    h.Step();
    // The title counts as drawn although no picture came; the plate and the name stay hidden
    // because the picture's arrival is what shows them.
    EXPECT_TRUE(ui->setting);
    EXPECT_FALSE(ui->imgSyougouBg->ActiveSelf());
    EXPECT_FALSE(ui->goSyougouText->ActiveSelf());
    EXPECT_FALSE(sprite->imgSyougouBg->ActiveSelf());

    // Downloads off: no colour table can come; the badge draws at once, plate and name, no colours.
    GameData::Instance().enableDownloadBundle = false;
    // The table is dropped as well, so the badge can draw only because downloads are off.
    titles->scriptable.reset();
    ui->SetData(4, 0);
    h.Step();
    EXPECT_TRUE(ui->setting);
    // Title 4 would have a grand-prix number, but panels are shown only with a colour entry, so
    // its panel stays hidden.
    EXPECT_FALSE(ui->scriptableInfo);
    EXPECT_TRUE(ui->imgSyougouBg->ActiveSelf());
    EXPECT_TRUE(ui->goSyougouText->ActiveSelf());
    EXPECT_FALSE(ui->eventGPNumber.goPanel->ActiveSelf());
}

TEST_F(SyougouTest, ASpriteCardWithoutAPictureShowsNothingAndOrdersOnlyWithAGroup) {
    auto* card = platform::Instantiate<Sprite_Card>(Sprite_Card::Standard(Common_Card_Base::card_small, 5),
                                                    &h.Scene());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->imgCard->sortingOrder, 5);
    bool loaded = false;
    card->SetCardData(
        1012, nullptr, [&] { loaded = true; }, nullptr, false);  // no picture, no placeholder packaged
    // The callback has to come even though nothing can be shown, or a caller waiting for the card
    // would never go on.
    h.StepUntil([&] { return loaded; }, 2);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(card->imgCard->ActiveSelf());

    // With the placeholder packaged, card 0 has something to draw and the hidden image is switched
    // on again.
    Package("defalut/000000000_s");
    card->SetCardData(0, nullptr, nullptr, nullptr, false);
    h.Step();
    EXPECT_TRUE(card->imgCard->ActiveSelf());
    ASSERT_NE(card->imgCard->sprite, nullptr);

    card->SerSortingOrder(9);
    EXPECT_EQ(card->imgCard->sortingOrder, 9);
    // Without its group the card ignores a new order, so the image keeps 9 and doesn't take 2.
    card->sortingGroup.reset();
    card->SerSortingOrder(2);
    EXPECT_EQ(card->imgCard->sortingOrder, 9);
}

}  // namespace
}  // namespace morvane
