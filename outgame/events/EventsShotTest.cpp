// One picture per screen and popup of the gacha, rendered headless and compared with the pictures under
// testdata/ (ZEP52_UPDATE_SCREENSHOTS=1 writes them anew; look at each before checking in).
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameData.h"
#include "core/JSONObject.h"
#include "core/TestSettings.h"
#include "core/protocol/ReplyFields.h"
#include "core/protocol/getExchangeInfo.h"
#include "core/protocol/getGachaInfo.h"
#include "data/MasterData.h"
#include "data/MstGachaGroupList.h"
#include "outgame/entry/MenuScene.h"
#include "outgame/entry/TitleScene.h"
#include "outgame/events/Exchange.h"
#include "outgame/events/ExchangeCardConfirm.h"
#include "outgame/events/ExchangeConfirm.h"
#include "outgame/events/ExchangeSelect.h"
#include "outgame/events/Gacha.h"
#include "outgame/events/GachaConfirm.h"
#include "outgame/events/GachaInformation.h"
#include "outgame/events/GachaOmake.h"
#include "outgame/events/GachaPrizeBase.h"
#include "outgame/events/GachaSelect.h"
#include "outgame/events/IconGet.h"
#include "platform/sdl/SdlPictures.h"
#include "ui/content/LocalContent.h"
#include "ui/kit/PlayerScreenshotFixture.h"
#include "ui/popup/MenuPopup.h"

namespace morvane {
namespace {

// In a raw string \n stays two characters, which the JSON parser then turns into a line break. The
// key goods 101 to 103 are the cards SetUp creates. The first group has every detail text and two
// lines, the second only a title and one line, so both a full and a sparse banner are drawn.
constexpr const char* kGroups = R"({"mstGachaGroupList": [
  {"gachaGroupId": 1, "gachaType": 1, "isSecConfirm": true, "dispIndex": 1, "dispDt": "いつでも開催中",
   "gachaDetail": {"gachaTitle": "いつものガチャ", "contentsTitle": "ガチャ内容",
     "contentsBody": "全メンバーのカードが登場します。\n10連ガチャではおまけにハートアイテムが付きます。",
     "spanTitle": "開催期間", "spanBody": "いつでも", "keyGoodsTitle": "注目のカード",
     "keyGoodsList": [{"keyGoodsId": 101}, {"keyGoodsId": 102}, {"keyGoodsId": 103}],
     "probabilityTitle": "排出確率", "probabilityBody": "SEC 1%\nUR 3%\nSR 10%\nR 26%\nN 60%\n※★4のメンバーアイコンの排出確率は全て均一になっています",
     "attentionTitle": "注意事項", "attentionBody": "ローカルの世界の練習用ガチャです。"},
   "mstGachaList": [{"gachaId": 11, "cost": 300, "lotCnt": 1}, {"gachaId": 12, "cost": 3000, "lotCnt": 10}]},
  {"gachaGroupId": 3, "gachaType": 3, "isSecConfirm": true, "dispIndex": 2, "dispDt": "推しメンのカードだけが出ます",
   "gachaDetail": {"gachaTitle": "推しメンガチャ"},
   "mstGachaList": [{"gachaId": 31, "cost": 2500, "lotCnt": 10}]}
]})";

// Gives the tests a logged-in player and a small set of master data, then brings up a scene
// through GachaTab or Draw. A test calls one of these first and adds its popups on top, since the
// popup layer it uses is the one found through MenuPopup::Instance().
class EventsShot : public testing::PlayerScreenshotFixture {
protected:
    void SetUp() override {
        // When the login fails nothing below is set up and the test counts as skipped.
        if (!LogInPlayer()) GTEST_SKIP() << "no font";
        GameData& game = GameData::Instance();
        game.enableDownloadBundle = true;
        userData& data = *game._userData;
        // 3000 coins are exactly the price of the ten-draw line in kGroups.
        data.coin = 3000;
        data.heart = 5;
        data.memberId = 2;
        data.diamondPieceCnt = 12;
        MasterData& master = MasterData::Instance();
        // MasterData is shared by the whole process, so the lists are emptied before they are
        // filled; otherwise entries of an earlier test would stay in.
        master.mstIdolMemberList->clear();
        MstIdolMember member;
        // The id must match data.memberId above and reply.memberId in GachaTab, which all mean the
        // same member.
        member.memberId = 2;
        member.memberName = "夕凪 しずく";
        master.mstIdolMemberList->push_back(member);
        master.mstIdolCardList->clear();
        // Makes cards 101, 102 and 103 with baseSuicidePctg 1200, 1400 and 1600. The prizes, key
        // goods and exchange goods in the samples refer to these ids.
        for (int i = 1; i <= 3; ++i) {
            MstIdolCard card;
            card.cardId = 100 + i;
            card.cardName = "しずく 記念衣装 SEC";
            card.baseSuicidePctg = 1000 + 200 * i;
            card.sucidePeriod = "いつでも";
            master.mstIdolCardList->push_back(card);
        }
    }
    // The sample members and cards are removed again so that later tests in the process do not
    // find them.
    void TearDown() override {
        PlayerScreenshotFixture::TearDown();
        MasterData& master = MasterData::Instance();
        master.mstIdolMemberList->clear();
        master.mstIdolCardList->clear();
    }

    // The "menu" scene on the gacha tab with the sample lines.
    GachaSelect& GachaTab() {
        // The tab is chosen before the scene is built, because the choice is handed over through
        // GameData and not as an argument.
        GameData::Instance().selectScene = TitleScene::GACHA;
        MenuScene::Build(h.Scene());
        h.Step(60);
        // The reply is put together here and given straight to ShowList, so the banners come from
        // kGroups and not from a request.
        protocol::getGachaInfo reply;
        reply.memberId = 2;
        reply.remainCnt = 3;
        // kGroups is a whole object of its own, so it is nested under the key that
        // ReplyFields::List is asked for.
        auto json = JSONObject::Create(std::string("{\"masterDataInfo\":") + kGroups + "}");
        reply.mstGachaGroupList = protocol::ReplyFields::List<MstGachaGroupList>(*json, "masterDataInfo");
        GachaSelect& gacha = *TitleScene::Instance()->gacha;
        gacha.ShowList(reply);
        h.Step(2);
        return gacha;
    }
    MenuPopup& Popups() { return *MenuPopup::Instance(); }

    // The "gacha" scene of a draw, stepped until its tiles may be opened.
    Gacha& Draw(int prizeType, const std::vector<std::pair<int, int>>& prizes) {
        // A draw hands its prizes to the scene through GameData, so these fields must be complete
        // before BuildScene is called.
        GameData& game = GameData::Instance();
        game.gacha_prizeType = prizeType;
        game.gacha_winPrizeList.clear();
        for (const auto& [id, look] : prizes) {
            winPrize prize;
            prize.prizeId = id;
            // Even ids count as new: with cards 101 to 103 only 102 does.
            prize.isNew = id % 2 == 0;
            prize.expectationType = look;
            game.gacha_winPrizeList.push_back(prize);
        }
        game.getKiramekiPt = 100;
        game._userData->kiramekiPt = 250;
        Gacha::BuildScene(h.Scene());
        // The scene's own canvas, after the fixture's.
        auto* gacha = dynamic_cast<Gacha*>(h.Scene().Child(h.Scene().ChildCount() - 1)->Find("Gacha"));
        // Steps until the tiles accept a tap, but for no more than 480 steps, so a scene that
        // never gets there cannot hang the run.
        for (int i = 0; i < 60 * 8 && !gacha->enableOpen; ++i) h.Step();
        h.Step(10);
        return *gacha;
    }
};

TEST_F(EventsShot, GachaSelect) {
    GachaSelect& gacha = GachaTab();
    // kGroups has two groups, so two banners are due; a wrong number stops the test before the
    // pictures are compared.
    ASSERT_EQ(gacha.gachaItemList.size(), 2u);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_select");
}

TEST_F(EventsShot, GachaConfirm) {
    GachaTab();
    auto* confirm = Popups().AddChild<GachaConfirm>(GachaConfirm::Layout(), false);
    // Both amounts are 3000, so the player can just afford the ten draws and the shown balance has
    // no coin to spare.
    confirm->ShowConfirm(3000, 3000, 10, GachaConfirm::kCoin, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_confirm");
    // The same popup is switched to its shortage state, so the second picture also shows that
    // nothing of the first state is left over.
    confirm->ShowError(GachaConfirm::kCoin);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_confirm_shortage");
}

TEST_F(EventsShot, GachaDiaInfo) {
    GachaTab();
    Popups().ShowGachaDiaInfo();
    // Without this check a popup that failed to open would only show up as a differing picture of
    // the bare tab.
    ASSERT_FALSE(Popups().baseLayerItems.empty());
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_dia_info");
}

TEST_F(EventsShot, GachaInformation) {
    GachaSelect& gacha = GachaTab();
    auto* info = Popups().AddChild<GachaInformation>(GachaInformation::Layout(), false);
    // The first group is used because it is the one whose detail has all the texts.
    info->Show(gacha.gachaSummaries.at(0).gachaDetail, 1);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_information");
}

TEST_F(EventsShot, GachaDrawScene) {
    // Ten prizes fill the scene as a ten-draw does. The second number of each pair is the
    // expectationType, and all of 1, 2 and 3 occur so that each look is in the picture.
    Gacha& gacha = Draw(
        Gacha::CARD,
        {{101, 1}, {102, 2}, {103, 3}, {101, 1}, {102, 1}, {103, 2}, {101, 1}, {102, 1}, {103, 1}, {101, 3}});
    ASSERT_EQ(gacha.items.size(), 10u);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_draw_closed");
    // The tapped tiles are card 101 with look 1 and card 103 with look 3. The other eight stay
    // closed, so the second picture has both states side by side.
    gacha.OnTap(*gacha.items[0].Get());
    gacha.OnTap(*gacha.items[2].Get());
    h.Step(60);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_draw_opening");
}

TEST_F(EventsShot, CardGetAfterTheDraw) {
    // The cards as drawn: new ones at level 1, the one drawn before with a level gained.
    auto levels = std::make_shared<cardLevelUpInfoList>();
    for (int id : {101, 102, 103}) {
        cardLevelUpInfo card;
        card.cardId = id;
        card.isNew = id != 103;
        // The optional list is created with that many default entries: three for card 103, one for
        // the others. The loop below then fills them in place.
        card.cardLevelUpList.emplace(id == 103 ? 3 : 1);
        for (size_t i = 0; i < card.cardLevelUpList->size(); ++i) {
            cardLevelUpInfo::CardLevelUp& step = (*card.cardLevelUpList)[i];
            // For i = 0, 1, 2 the levels are 1, 1, 2 and the exp 40, 100, 40 of 100. Card 103 thus
            // goes from 40 to a full bar on level 1 and then to 40 on level 2, while a new card
            // has just the first step.
            step.level = std::max(1, static_cast<int>(i));
            step.exp = i == 1 ? 100 : 40;
            step.maxExp = 100;
            step.suicidePctg = 12.0f;
        }
        levels->push_back(card);
    }
    // The level data is in place before the tiles are opened, since the card popup follows from
    // that without another call by the test.
    GameData::Instance()._cardLevelUpInfoList = levels;
    Gacha& gacha = Draw(Gacha::CARD, {{101, 1}, {102, 2}, {103, 3}});
    gacha.OnOpenAll();
    // The popup comes by itself some time after the opening, so the test waits for the first one
    // to appear, again for at most 480 steps.
    for (int i = 0; i < 60 * 8 && Popups().baseLayerItems.empty(); ++i) h.Step();
    ASSERT_FALSE(Popups().baseLayerItems.empty());
    h.Advance(3);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_card_get");
}

TEST_F(EventsShot, IconGet) {
    // Ids 1 to 6 are followed by 1 to 4 again, so the result holds icons drawn twice as well as
    // single ones.
    Gacha& gacha =
        Draw(Gacha::ICON, {{1, 1}, {2, 2}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    // Without downloads the icons are the packaged placeholder.
    GameData::Instance().enableDownloadBundle = false;
    // The flag is changed only after Draw, so the scene itself was still built with the value from
    // SetUp.
    gacha.OnOpenAll();
    for (int i = 0; i < 60 * 8 && Popups().baseLayerItems.empty(); ++i) h.Step();
    ASSERT_FALSE(Popups().baseLayerItems.empty());
    Expect(ZEP52_SCREENSHOT_DIR, "icon_get");
}

TEST_F(EventsShot, GachaOmake) {
    Gacha& gacha = Draw(Gacha::CARD, {{101, 1}});
    auto* bonus = Popups().AddChild<GachaOmake>(gacha.gachaOmake, false);
    GachaReward heartItem;
    heartItem.rewardType = 1;
    heartItem.rewardCnt = 1;
    heartItem.description = "ハートアイテム";
    // Both entries start as copies of the heart item; the second is then turned into 300 coins.
    std::vector<GachaReward> rewards{heartItem, heartItem};
    rewards[1].rewardType = 2;
    rewards[1].rewardCnt = 300;
    rewards[1].description = "コイン";
    // The popup is given a pointer to the local vector, which therefore has to stay alive and
    // unchanged until the picture has been taken.
    bonus->ShowOmake(&rewards, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "gacha_omake");
}

// Event 1 mixes five kinds of goods, with and without a rewardId or newFlg. Event 2 has no goods
// at all. Event 3 offers the cards 101 to 103, which must exist in the master data for their
// pictures and names to be found.
constexpr const char* kExchanges = R"({"mstExchangeList": [
  {"eventId": 1, "exchangeType": 1, "dispDt": "いつでも交換できます", "goodsList": [
    {"goodsId": 1, "rewardType": 1, "rewardCnt": 1, "price": 500},
    {"goodsId": 2, "rewardType": 6, "rewardId": 2, "rewardCnt": 1, "price": 1000, "newFlg": 1},
    {"goodsId": 3, "rewardType": 3, "rewardId": 1, "rewardCnt": 2, "price": 800},
    {"goodsId": 4, "rewardType": 2, "rewardCnt": 300, "price": 100},
    {"goodsId": 5, "rewardType": 25, "rewardCnt": 10, "price": 200, "newFlg": 1}]},
  {"eventId": 2, "exchangeType": 3, "dispDt": "アイコンガチャのトパーズで交換", "goodsList": []},
  {"eventId": 3, "exchangeType": 5, "dispDt": "記念衣装のカードと交換", "goodsList": [
    {"goodsId": 21, "rewardType": 5, "rewardId": 101, "rewardCnt": 1, "price": 2000, "newFlg": 1},
    {"goodsId": 22, "rewardType": 5, "rewardId": 102, "rewardCnt": 1, "price": 2000},
    {"goodsId": 23, "rewardType": 5, "rewardId": 103, "rewardCnt": 1, "price": 2000}]}
]})";

class ExchangeShot : public EventsShot {
protected:
    // The "menu" scene on the exchange tab with the sample events.
    Exchange& ExchangeTab() {
        // As in GachaTab, the tab must be chosen before the scene is built.
        GameData::Instance().selectScene = TitleScene::EXCHANGE;
        MenuScene::Build(h.Scene());
        h.Step(60);
        auto json = JSONObject::Create(std::string("{\"masterDataInfo\":") + kExchanges + "}");
        auto list = protocol::ReplyFields::List<MstExchangeList>(*json, "masterDataInfo");
        Exchange& exchange = *TitleScene::Instance()->exchange;
        exchange.ShowList(list);
        h.Step(2);
        return exchange;
    }
    // The goods popup of an event, filled as after its reply (one card held).
    ExchangeSelect& Goods(Exchange& exchange, int eventId) {
        auto* select = Popups().AddChild<ExchangeSelect>(exchange.exchangeSelect, false);
        // eventId must be one of the ids in kExchanges, because the found event is dereferenced at
        // once.
        select->mst = *exchange.mstExchangeList->FindById(eventId);
        // The grid is set before ShowGoods lays out the goods; other types keep the layout of the
        // template.
        if (select->mst->exchangeType == ExchangeSelect::kCardType)
            select->SetGridLayout(ExchangeSelect::cardGridLayout);
        // The icon of the currency depends on the type: 3 has its own, and the other types share
        // one.
        select->spUnit =
            LocalContent::LoadSprite(select->mst->exchangeType == 3 ? "iconExchange/icon_exchange_0004"
                                                                    : "iconExchange/icon_exchange_0000");
        // Card 102 is the only one held, so in event 3 goods 22 differs from 21 and 23 in that
        // respect.
        select->UserHoldCards = std::make_shared<userHoldCardList>();
        userHoldCard held;
        held.cardId = 102;
        select->UserHoldCards->push_back(held);
        select->ShowGoods();
        h.Step(2);
        return *select;
    }
};

TEST_F(ExchangeShot, ExchangeTab) {
    ExchangeTab();
    Expect(ZEP52_SCREENSHOT_DIR, "exchange");
}

TEST_F(ExchangeShot, ExchangeGoods) {
    Exchange& exchange = ExchangeTab();
    Goods(exchange, 1);
    Expect(ZEP52_SCREENSHOT_DIR, "exchange_goods");
}

TEST_F(ExchangeShot, ExchangeCards) {
    Exchange& exchange = ExchangeTab();
    Goods(exchange, 3);
    Expect(ZEP52_SCREENSHOT_DIR, "exchange_cards");
}

TEST_F(ExchangeShot, ExchangeConfirms) {
    Exchange& exchange = ExchangeTab();
    ExchangeSelect& select = Goods(exchange, 1);
    auto* confirm = Popups().AddChild<ExchangeConfirm>(select.exchangeConfirm, false);
    // The values are those of goods 3 in event 1: reward type 3, id 1, two of them for 800, with a
    // balance of 3000.
    confirm->ShowConfirm({1, 3000, 3, 1, 2, 800}, select.spUnit, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "exchange_confirm");
    confirm->ShowError(3);
    Expect(ZEP52_SCREENSHOT_DIR, "exchange_confirm_shortage");
    // The first confirmation is closed so that the card confirmation is not pictured together with
    // it.
    confirm->Close();
    auto* card = Popups().AddChild<ExchangeCardConfirm>(select.exchangeCardConfirm, false);
    // These are the values of goods 21 in event 3: card 101 for 2000, which takes the balance from
    // 3000 to 1000.
    card->ShowConfirm({5, 3000, 5, 101, 1, 2000}, select.spUnit, nullptr);
    Expect(ZEP52_SCREENSHOT_DIR, "exchange_card_confirm");
}

}  // namespace
}  // namespace morvane
