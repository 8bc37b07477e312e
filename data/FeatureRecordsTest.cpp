/*
 * Feeds small JSON literals to feature tables and event records and checks the fields that come
 * out. Tables take a pointer to a bare array or to an object holding the array under the table's
 * name, while single records take a reference to their own object. Most checks concern input that
 * is absent or of the wrong kind: whether the parse still succeeds, and whether a nested list ends
 * up empty or unset.
 */
#include <gtest/gtest.h>

#include "data/MstBannerModeSelectList.h"
#include "data/MstEventNoticeList.h"
#include "data/MstExchangeList.h"
#include "data/MstGachaGroupList.h"
#include "data/MstNoticeList.h"
#include "data/MstShopGbtItemList.h"
#include "data/MstShopHeartItemList.h"
#include "data/MstShopSubscriptionItemList.h"
#include "data/RecordTestSupport.h"
#include "data/RouletteInfo.h"
#include "data/bingoInfo.h"
#include "data/gpInfo.h"
#include "data/jigsawPuzzleInfo.h"

namespace morvane {
namespace {

using testing::Json;

TEST(FeatureTables, ExchangeComesFromMasterDataInfo) {
    MstExchangeList exchange;
    // An empty array is a successful parse, unlike an object that holds only another table's key,
    // which is refused below.
    EXPECT_TRUE(exchange.ParseJSON(Json(R"({"mstExchangeList":[]})").get()));
    EXPECT_TRUE(exchange.empty());
    MstExchangeList withoutKey;
    EXPECT_FALSE(withoutKey.ParseJSON(Json(R"({"mstGachaGroupList":[]})").get()));
    EXPECT_TRUE(withoutKey.empty());

    ASSERT_TRUE(exchange.ParseJSON(Json(R"({"mstExchangeList":[
        {"eventId":3,"exchangeType":1,"dispDt":"d","goodsList":[{"goodsId":1,"rewardType":5,"rewardId":6,
         "rewardCnt":7,"costType":2,"price":300,"newFlg":1}]},
        {"eventId":4}]})")
                                       .get()));
    const MstExchange& three = *exchange.FindById(3);
    ASSERT_EQ(three.goodsList.size(), 1u);
    EXPECT_EQ(three.goodsList[0].price, 300);
    EXPECT_EQ(three.goodsList[0].newFlg, 1);
    // Entry 4 has no goodsList key, yet it joins the table and its goods can be read as an empty
    // list.
    EXPECT_TRUE(exchange.FindById(4)->goodsList.empty());
    EXPECT_FALSE(exchange.FindById(5));
}

TEST(FeatureTables, GachaGroupsAlwaysHaveADetailAndDrawOptions) {
    MstGachaGroupList groups;
    // Group 10 fills the nested detail and draw options, while group 11 has only its id and index,
    // to show what the defaults look like.
    ASSERT_TRUE(groups.ParseJSON(Json(R"({"mstGachaGroupList":[
        {"gachaGroupId":10,"dispIndex":2,"isUseGachaTicket":true,
         "gachaDetail":{"gachaTitle":"t","attentionBody":"a","keyGoodsList":[{"keyGoodsId":1001},{}]},
         "mstGachaList":[{"gachaId":1,"lotCnt":1,"cost":300},{"gachaId":2,"lotCnt":10},{"gachaId":3,"lotCnt":10}]},
        {"gachaGroupId":11,"dispIndex":1}]})")
                                     .get()));
    const MstGachaGroup& ten = *groups.FindById(10);
    EXPECT_TRUE(ten.isUseGachaTicket);
    EXPECT_EQ(ten.gachaDetail.gachaTitle, "t");
    EXPECT_EQ(ten.gachaDetail.attentionBody, "a");
    ASSERT_EQ(ten.gachaDetail.keyGoodsList.size(), 2u);
    // The empty object keeps its place with the default id 0, so positions still match the JSON
    // array.
    EXPECT_EQ(ten.gachaDetail.keyGoodsList[1].keyGoodsId, 0);
    EXPECT_EQ(ten.mstGachaList.FindByLotCnt(10)->gachaId, 2);  // the first of two
    EXPECT_EQ(ten.mstGachaList.FindById(1)->cost, 300);

    // The dispIndex values run opposite to the array order, so index 1 belongs to the group listed
    // second.
    const MstGachaGroup& bare = *groups.FindByDispIndex(1);
    EXPECT_EQ(bare.gachaGroupId, 11);
    // Without a gachaDetail key the group still has a detail object with empty fields, so it can
    // be read without a presence check.
    EXPECT_EQ(bare.gachaDetail.gachaTitle, "");
    EXPECT_TRUE(bare.gachaDetail.keyGoodsList.empty());
    EXPECT_TRUE(bare.mstGachaList.empty());
    EXPECT_FALSE(bare.mstGachaList.FindByLotCnt(10));

    gachaDetail detail;
    // A failed parse does not undo what was read: the result is false, but the title "x" stays in
    // the record.
    EXPECT_FALSE(detail.ParseJSON(*Json(R"({"gachaTitle":"x"})")));  // no featured goods list
    EXPECT_EQ(detail.gachaTitle, "x");
    // The key only has to be present. A number in place of the array still counts as success.
    EXPECT_TRUE(detail.ParseJSON(*Json(R"({"keyGoodsList":7})")));
    gachaDetail copy;
    // The copy must own its goods list: changing the first id to 5 in the copy has to leave 1001
    // in the source.
    copy.Copy(ten.gachaDetail);
    copy.keyGoodsList[0].keyGoodsId = 5;
    EXPECT_EQ(copy.gachaTitle, "t");
    EXPECT_EQ(ten.gachaDetail.keyGoodsList[0].keyGoodsId, 1001);
}

TEST(FeatureTables, ShopEntriesReadTheCoinFieldsAndTheirOwn) {
    MstShopGbtItemList gbt;
    ASSERT_TRUE(gbt.ParseJSON(Json(R"({"mstShopGbtItemList":[{"goodsId":4,"goodsName":"g","price":120,
        "distCnt":3,"bonusPctg":10,"jpImageUrl":"jp","fcImageUrl":"fc","dispType":2,"msg":"m"}]})")
                                  .get()));
    const MstShopGbtItem& item = *gbt.FindById(4);
    EXPECT_EQ(item.distCnt, 3);
    EXPECT_EQ(item.fcImageUrl, "fc");
    EXPECT_EQ(item.dispType, 2);
    EXPECT_EQ(item.msg, "m");
    MstShopSubscriptionItemList subscription;
    // The subscription and heart tables are given the bare array, the gbt table above the
    // enclosing object; both forms must work.
    subscription.ParseJSON(Json(R"([{"goodsId":1,"bonusPctg":5,"limitDtMessage":"until"}])").get());
    EXPECT_EQ(subscription.FindById(1)->limitDtMessage, "until");
    EXPECT_EQ(subscription.FindById(1)->bonusPctg, 5);
    MstShopHeartItemList hearts;
    hearts.ParseJSON(Json(R"([{"goodsId":2,"price":90}])").get());
    EXPECT_EQ(hearts.FindById(2)->price, 90);
    // Received JSON and the saved file are both found by this name, so a change of spelling would
    // cut the table off from them.
    EXPECT_EQ(hearts.Name(), "mstShopHeartItemList");
}

TEST(FeatureTables, NoticesAndModeSelectBanners) {
    MstNoticeList news;
    news.ParseJSON(
        Json(R"({"mstNoticeList":[{"noticeId":8,"title":"t","postingBeginDt":"2027-01-02"}]})").get());
    EXPECT_EQ(news.FindById(8)->postingBeginDt, "2027-01-02");
    // A notice can also be built from values. Four of the arguments are adjacent strings that
    // would compile in any order, so checking the body and the date catches a swap.
    const MstEventNotice handed(3, "title", "body", "img", "date");
    EXPECT_EQ(handed.body, "body");
    EXPECT_EQ(handed.dispDt, "date");
    MstBannerModeSelectList banners;
    banners.ParseJSON(Json(R"([{"bannerId":1,"bannerType":4,"webUrl":"w"},{"bannerId":2}])").get());
    EXPECT_EQ(banners.FindById(1)->webUrl, "w");
    EXPECT_EQ(banners.FindById(2)->bannerType, 0);
}

TEST(EventRecords, BingoListsAppearOnlyWithTheirKeys) {
    bingoInfo without;
    EXPECT_TRUE(without.ParseJSON(*Json(R"({"openDt":"o","numberCnt":3})")));
    // The three lists are unset, not empty, when their keys are absent, so code must test them
    // before dereferencing. The parse itself still succeeds.
    EXPECT_FALSE(without.bingoCardList);
    EXPECT_FALSE(without.numberList);
    EXPECT_FALSE(without.rewardList);

    bingoInfo bingo;
    ASSERT_TRUE(bingo.ParseJSON(*Json(R"({"bingoCnt":1,"numberList":[{"number":7},{}],
        "bingoCardList":[{"number":12,"bingoDispType":2,"isNew":true}],
        "rewardList":[{"bingoCnt":1,"rewardType":3,"rewardMessage":"m"},{"bingoCnt":1,"rewardType":4}]})")));
    // Each object is reduced to its number, and one without the key counts as 0 instead of being
    // skipped: [{"number":7},{}] gives 7, 0.
    EXPECT_EQ(*bingo.numberList, (std::vector<int>{7, 0}));
    EXPECT_EQ(bingo.bingoCardList->FindByNumber(12)->bingoDispType, 2);
    // The number 7 is in numberList but on no card, so the card lookup finds nothing.
    EXPECT_FALSE(bingo.bingoCardList->FindByNumber(7));
    // Both rewards have bingoCnt 1; the first in list order wins, hence type 3 and not 4.
    EXPECT_EQ(bingo.rewardList->FindByCnt(1)->rewardType, 3);
}

TEST(EventRecords, JigsawRewardsEndWithTheSheetReward) {
    jigsawPuzzleInfo jigsaw;
    ASSERT_TRUE(jigsaw.ParseJSON(*Json(R"({"maxCnt":36,"holdCnt":4,"completeType":1,
        "pieceList":[{"number":1,"isNew":true},{"number":5}],
        "rewardList":[{"rewardType":1,"pieceCnt":12},{"rewardType":2,"pieceCnt":24}],
        "reward":{"rewardType":9,"rewardMessage":"done","pieceCnt":3}})")));
    // The separate reward object is appended to the two listed rewards, giving 2 + 1 = 3. Its
    // pieceCnt is taken from maxCnt, so 36 replaces the 3 it came with.
    ASSERT_EQ(jigsaw.rewardList.size(), 3u);
    EXPECT_EQ(jigsaw.rewardList[1].pieceCnt, 24);
    EXPECT_EQ(jigsaw.rewardList[2].rewardType, 9);
    EXPECT_EQ(jigsaw.rewardList[2].pieceCnt, 36);  // whatever the reward object said
    ASSERT_TRUE(jigsaw.pieceList);
    EXPECT_TRUE((*jigsaw.pieceList)[0].isNew);
    EXPECT_EQ(jigsaw.completeType, 1);

    jigsawPuzzleInfo bare;
    // An object in place of the reward array is passed over without failing the parse, and with no
    // reward key nothing is appended. The reward list is then empty, whereas pieceList is unset.
    ASSERT_TRUE(bare.ParseJSON(*Json(R"({"rewardList":{"rewardType":1}})")));
    EXPECT_TRUE(bare.rewardList.empty());
    EXPECT_FALSE(bare.pieceList);
}

TEST(EventRecords, RouletteWheelsKeepTheirOwnRewards) {
    RouletteInfo roulette;
    ASSERT_TRUE(roulette.ParseJSON(*Json(R"({"chipCnt":40,"betRewardList":[
        {"betCnt":1,"rewardList":[{"rewardType":0,"prob":70},{"rewardType":2,"rewardCnt":5,"prob":30,"discription":"d"}]},
        {"betCnt":10}]})")));
    ASSERT_EQ(roulette.betRewardList.size(), 2u);
    ASSERT_EQ(roulette.betRewardList[0].rewardList.size(), 2u);
    EXPECT_EQ(roulette.betRewardList[0].rewardList[1].discription, "d");
    EXPECT_EQ(roulette.betRewardList[0].rewardList[1].prob, 30);
    EXPECT_EQ(roulette.betRewardList[1].betCnt, 10);
    // The second wheel has no rewardList of its own and must not pick up the two rewards of the
    // wheel before it.
    EXPECT_TRUE(roulette.betRewardList[1].rewardList.empty());

    RouletteInfo notAList;
    // Text in place of the wheel list leaves the list empty but is not reported as a failure.
    EXPECT_TRUE(notAList.ParseJSON(*Json(R"({"betRewardList":"x"})")));
    EXPECT_TRUE(notAList.betRewardList.empty());
}

TEST(EventRecords, GrandPrixReadsEveryField) {
    gpInfo gp;
    ASSERT_TRUE(gp.ParseJSON(*Json(R"({"title":"GP","ownRanking":3,"totalGpPoint":1200,"noticeId":4,
        "gpTokkoCardName":"c","classType":2,"cheeringMsg":"go","gpDecItemCnt":1,"canUseGpDecItem":true,
        "classPt":50,"nextClassPt":100,"endGpEventRemainSec":3600})")));
    EXPECT_EQ(gp.totalGpPoint, 1200);
    EXPECT_TRUE(gp.canUseGpDecItem);
    EXPECT_EQ(gp.nextClassPt, 100);
    EXPECT_EQ(gp.endGpEventRemainSec, 3600);
    // The JSON has no openDt, so the field holds the empty default.
    EXPECT_EQ(gp.openDt, "");
}

}  // namespace
}  // namespace morvane
