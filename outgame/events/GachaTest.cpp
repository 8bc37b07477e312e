// The "gacha" scene on the manual clock: the tiles of a draw in their slots, the reveal timeline, taps
// and the open-all sequence with the rarities' waits, the result and bonus popups and the way back.
#include "outgame/events/Gacha.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "data/MasterData.h"
#include "outgame/cards/CardGet.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/GachaOmake.h"
#include "outgame/events/GachaPrizeBase.h"
#include "outgame/events/IconGet.h"
#include "platform/services/Vibration.h"
#include "platform/testing/Harness.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/audio/Option.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

class GachaTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData& game = GameData::Instance();
        game.Clear();
        game.selectScene = TitleScene::GACHA;
        game._userData->kiramekiPt = 140;
        MasterData& master = MasterData::Instance();
        master.mstIdolCardList->clear();
        master.mstIconList->clear();
        // Card n has rarity n (1 to 10); icon n has rarity n (1 to 4).
        for (int n = 1; n <= 10; ++n) {
            MstIdolCard card;
            card.cardId = n;
            card.rarityType = n;
            master.mstIdolCardList->push_back(card);
        }
        for (int n = 1; n <= 4; ++n) {
            MstIcon icon;
            icon.iconId = n;
            icon.rarityType = n;
            master.mstIconList->push_back(icon);
        }
        platform::Vibration::Install(&vibration);
        harness.GetRuntime().RegisterScene("menu", [this](platform::SceneObject&) { ++menus; });
    }
    void TearDown() override {
        platform::Vibration::Install(nullptr);
        Option::Instance().vibe_active = true;
        MasterData::Instance().mstIdolCardList->clear();
        MasterData::Instance().mstIconList->clear();
        GameData::Instance().Clear();
    }

    // A draw of the prize ids, each tile of the given look, and its scene.
    Gacha& Draw(int prizeType, std::vector<int> ids, int look = 1, std::vector<GachaReward> omake = {}) {
        Load(prizeType, std::move(ids), look, std::move(omake));
        Gacha* gacha = harness.Find<Gacha>("Canvas/Gacha");
        EXPECT_NE(gacha, nullptr);
        return *gacha;
    }
    void Load(int prizeType, std::vector<int> ids, int look, std::vector<GachaReward> omake) {
        GameData& game = GameData::Instance();
        game.gacha_prizeType = prizeType;
        game.gacha_winPrizeList.clear();
        for (int id : ids) {
            winPrize prize;
            prize.prizeId = id;
            prize.isNew = id % 2 == 1;
            prize.expectationType = look;
            game.gacha_winPrizeList.push_back(prize);
        }
        game.gacha_omakeList = std::move(omake);
        // A card draw's cards as obtained, level 1 each.
        game._cardLevelUpInfoList = std::make_shared<cardLevelUpInfoList>();
        for (int id : prizeType == Gacha::CARD ? ids : std::vector<int>{}) {
            cardLevelUpInfo card;
            card.cardId = id;
            card.cardLevelUpList.emplace(1);
            card.cardLevelUpList->front().level = 1;
            game._cardLevelUpInfoList->push_back(card);
        }
        game.getKiramekiPt = 40;
        harness.LoadScene("gacha", [](platform::SceneObject& root) { Gacha::BuildScene(root); });
        harness.Step(2);
    }
    // Steps until taps may open tiles (the pictures, the fade and the tiles appearing).
    void UntilOpenable(Gacha& gacha) {
        for (int i = 0; i < 60 * 10 && !gacha.enableOpen; ++i) harness.Step();
        ASSERT_TRUE(gacha.enableOpen);
    }
    // Steps until the menu has loaded once (within ten seconds of frame time).
    bool UntilMenu() {
        for (int i = 0; i < 60 * 10 && menus == 0; ++i) harness.Step();
        return menus == 1;
    }
    GachaPrizeBase& Tile(Gacha& gacha, size_t i) { return *gacha.items.at(i).Get(); }
    void Press(GachaPrizeBase& tile) {
        platform::PointerEvent e;
        tile.OnPointerDown(e);
    }
    void Release(GachaPrizeBase& tile) {
        platform::PointerEvent e;
        tile.OnPointerUp(e);
    }
    template <class T>
    T* Newest() {
        MenuPopup* popups = MenuPopup::Instance();
        return popups && !popups->baseLayerItems.empty()
                   ? dynamic_cast<T*>(popups->baseLayerItems.back().Get())
                   : nullptr;
    }

    platform::testing::Harness harness;
    platform::RecordingVibration vibration;
    int menus = 0;
};

TEST_F(GachaTest, TenCardsFillTheSlotsAndOpenAllOpensTheClosedOnesWithTheirRaritysWait) {
    Gacha& gacha = Draw(Gacha::CARD, {1, 5, 9, 2, 3, 4, 6, 7, 8, 10}, 2);
    ASSERT_EQ(gacha.items.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(Tile(gacha, i).Parent(), gacha.gacha_pos_card_list[i]);
    EXPECT_EQ(Tile(gacha, 0).rarityType, GachaPrizeBase::kNormal);
    EXPECT_EQ(Tile(gacha, 1).rarityType, GachaPrizeBase::kGold);
    EXPECT_EQ(Tile(gacha, 2).rarityType, GachaPrizeBase::kRainbow);
    // A press before the last tile has appeared opens nothing.
    Press(Tile(gacha, 3));
    Release(Tile(gacha, 3));
    EXPECT_FALSE(Tile(gacha, 3).isOpen);
    UntilOpenable(gacha);
    EXPECT_TRUE(gacha.btn_all->ActiveSelf());
    // A press opens one tile, once until released.
    Press(Tile(gacha, 0));
    EXPECT_TRUE(Tile(gacha, 0).isOpen);
    gacha.OnOpenAll();
    harness.Step();
    EXPECT_FALSE(gacha.btn_all->ActiveSelf());
    // The first closed tile is the gold one: the next opens only 0.5 s later.
    EXPECT_TRUE(Tile(gacha, 1).isOpen);
    harness.Advance(0.45);
    EXPECT_FALSE(Tile(gacha, 2).isOpen);
    harness.Advance(0.1);
    EXPECT_TRUE(Tile(gacha, 2).isOpen);
    // Taps during the sequence do nothing.
    Press(Tile(gacha, 9));
    EXPECT_FALSE(Tile(gacha, 9).isOpen);
    harness.Advance(4);
    EXPECT_TRUE(gacha.CheckItemOpen());
    // The cards drawn, in the list of several, closed once every row has played; without bonus rewards
    // the scene then returns to the menu.
    auto* get = Newest<CardGet>();
    ASSERT_NE(get, nullptr);
    EXPECT_GT(get->rowPitch, 0);  // the scrolling list of several
    ASSERT_EQ(get->cards.size(), 10u);
    EXPECT_EQ(get->cards[2]->info->cardId, 9);
    EXPECT_FALSE(gacha.obj_3D->ActiveSelf());
    for (int i = 0; i < 60 * 5 && !get->btn_close->ActiveSelf(); ++i) harness.Step();
    EXPECT_EQ(menus, 0);
    get->OnClose();
    EXPECT_TRUE(UntilMenu());
}

TEST_F(GachaTest, OneCardDrawnShowsTheOneCardPopupAndItsBonusBeforeTheMenu) {
    GachaReward heartItem;
    heartItem.rewardType = 1;
    heartItem.rewardCnt = 1;
    Gacha& gacha = Draw(Gacha::CARD, {7}, 1, {heartItem});
    UntilOpenable(gacha);
    Press(Tile(gacha, 0));
    harness.Advance(1);
    auto* get = Newest<CardGet>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->rowPitch, 0);  // the one large row
    ASSERT_EQ(get->cards.size(), 1u);
    EXPECT_EQ(get->cards[0]->idolCard.cardId, 7);
    harness.Advance(1);
    get->OnClose();
    harness.Step();
    ASSERT_NE(Newest<GachaOmake>(), nullptr);
    EXPECT_EQ(menus, 0);
}

TEST_F(GachaTest, AnIconDrawShowsItsResultThenTheBonusAndTheExchangeShortcutNamesTheTopazExchange) {
    GachaReward heartItem;
    heartItem.rewardType = 1;
    heartItem.rewardCnt = 1;
    heartItem.description = "ハートアイテム";
    Gacha& gacha = Draw(Gacha::ICON, {3}, 1, {heartItem});
    ASSERT_EQ(gacha.items.size(), 1u);
    EXPECT_EQ(Tile(gacha, 0).Parent(), gacha.position_one);
    EXPECT_EQ(Tile(gacha, 0).rarityType, GachaPrizeBase::kGold);
    UntilOpenable(gacha);
    Press(Tile(gacha, 0));
    harness.Advance(1);
    auto* get = Newest<IconGet>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->Name(), "IconGetOne");
    EXPECT_EQ(get->goParent->ChildCount(), 1u);
    EXPECT_EQ(get->txtInfo->GetText(),
              "<color=#FF3683>トパーズを40取得しました。\n合計140トパーズ所持！</color>交換所で使おう！");
    EXPECT_FALSE(gacha.obj_3D->ActiveSelf());
    get->OnExchange();
    EXPECT_EQ(GameData::Instance().selectScene, TitleScene::EXCHANGE);
    EXPECT_EQ(GameData::Instance().selectExchangeType, 3);
    harness.Step();
    auto* bonus = Newest<GachaOmake>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(menus, 0);  // the bonus first
    bonus->OnClose();
    EXPECT_TRUE(UntilMenu());
}

TEST_F(GachaTest, WithoutTilesTheResultFollowsTheFadeAtOnce) {
    GameData::Instance().getKiramekiPt = 0;
    Draw(Gacha::ICON, {});
    GameData::Instance().getKiramekiPt = 0;
    harness.Advance(0.8);
    EXPECT_EQ(Newest<IconGet>(), nullptr);
    harness.Advance(0.2);
    auto* get = Newest<IconGet>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->Name(), "IconGetMany");
}

TEST_F(GachaTest, TheTopazLineTellsOfThePresentBoxWhenNoneWasGained) {
    Gacha& gacha = Draw(Gacha::ICON, {1, 2});
    gacha.getKiramekiPt = 0;
    gacha.ShowGetIconList(0);
    auto* get = Newest<IconGet>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->txtInfo->GetText(), IconGet::kToPresentBox);
    // Only the new icons carry the mark.
    ASSERT_EQ(get->goParent->ChildCount(), 2u);
    EXPECT_TRUE(get->goParent->Child(0)->Find("goNew")->ActiveSelf());
    EXPECT_FALSE(get->goParent->Child(1)->Find("goNew")->ActiveSelf());
}

TEST_F(GachaTest, ARainbowOpeningVibratesOnlyWithTheOption) {
    for (bool vibe : {false, true}) {
        Option::Instance().vibe_active = vibe;
        vibration.count = 0;
        Gacha& gacha = Draw(Gacha::CARD, {9}, 3);
        UntilOpenable(gacha);
        EXPECT_FLOAT_EQ(Tile(gacha, 0).Open(), 0.8f);
        EXPECT_EQ(vibration.count, vibe ? 1 : 0);
        EXPECT_EQ(Tile(gacha, 0).Open(), 0);  // already open
        harness.Advance(1);
        EXPECT_TRUE(Tile(gacha, 0).isFinish);
    }
}

TEST_F(GachaTest, APrizeOfAnUnknownLookGetsNoTileAndTheTimelineRunsOn) {
    Gacha& gacha = Draw(Gacha::CARD, {1, 2}, 7);
    EXPECT_TRUE(gacha.items.empty());
    // The result still lists every prize.
    harness.Advance(1);
    auto* get = Newest<CardGet>();
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->cards.size(), 2u);
    get->OnClose();
    EXPECT_TRUE(UntilMenu());
}

TEST_F(GachaTest, MorePrizesThanSlotsReturnToTheMenuAtOnce) {
    Load(Gacha::CARD, std::vector<int>(11, 1), 1, {});
    EXPECT_TRUE(UntilMenu());
}

}  // namespace
}  // namespace morvane
