/*
 * Exercises GameResultBase::ParseJSON by parsing small JSON texts and checking the fields they
 * fill. The cases cover scalar values with scaled factors, nested event, class-up and level-up
 * lists, an empty object, and values of the wrong JSON type. Parsing also writes to the shared
 * GameData singleton, so the tests that check its review flag or last level-ups put the values
 * they depend on in place first. A fixture gives all of them one scratch data folder.
 */
#include "match/result/GameResultBase.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/TestSettings.h"

namespace morvane {
namespace {

// Pass only text that parses as an object, because callers dereference the returned pointer at
// once; a text that does not parse is reported together with its content.
std::unique_ptr<JSONObject> Json(const char* text) {
    auto json = JSONObject::Create(text);
    EXPECT_NE(json, nullptr) << text;
    return json;
}

// The function-local static is built by the first SetUp and lives until the program ends, so the
// folder outlasts each single test.
class GameResultBaseTest : public ::testing::Test {
protected:
    // GameData binds to the data folder it first sees, so the program shares one.
    void SetUp() override { static testing::ScratchDataFolder data; }
};

TEST_F(GameResultBaseTest, ReadsScalarsAndDividesTheFactors) {
    GameResultBase r;
    // False is the expected return here although the fields below are filled, so it does not mean
    // that nothing was read.
    EXPECT_FALSE(r.ParseJSON(*Json(R"({"friendApplyFlgSeatIndex2":1,"getCardExp":100,"getTotalCardExp":900,
        "getCoin":50,"cardTicketFactor":3,"timeBonusFactor":2,"honninBonusFactor":1,
        "cardExpUpCampaignFactor":12000,"playerRankBonusFactor":1500,"friendBonusFactor":250,
        "totalGpTokkou":250,"isGetRareNpcReward":true,"gpRensyoCnt":2})")));
    // The digit at the end of friendApplyFlgSeatIndex2 is the array index; seats without a key
    // keep 0.
    EXPECT_EQ(r.friendState[2], 1);
    EXPECT_EQ(r.friendState[0], 0);
    EXPECT_EQ(r.getTotalCardExp, 900);
    // The factors arrive as scaled integers with different divisors: 12000 / 10000 = 1.2, 1500 /
    // 1000 = 1.5, 250 / 1000 = 0.25, and for totalGpTokkou 250 / 100 = 2.5.
    EXPECT_FLOAT_EQ(r.cardExpUpCampaignFactor, 1.2f);
    EXPECT_FLOAT_EQ(r.playerRankBonusFactor, 1.5f);
    EXPECT_FLOAT_EQ(r.friendBonusFactor, 0.25f);
    EXPECT_FLOAT_EQ(r.totalGpTokkou, 2.5f);
    EXPECT_TRUE(r.isGetRareNpcReward);
    EXPECT_EQ(r.getItemHeartFactor, 0);
}

TEST_F(GameResultBaseTest, ReadsEventsClassUpsAndLevelUps) {
    // Cleared first, so that the true checked at the end can only come from this parse.
    GameData::Instance().isDispReview = false;
    GameResultBase r;
    r.ParseJSON(*Json(
        R"({"oshimenEventList":[{"oshimenEventType":3,"oshimenEventName":"夏","oshimenTotalEventPoint":5000000000,
        "oshimenBeforeRanking":250,"oshimenAfterRanking":10}],
        "basicEventType":8,"basicEventName":"GP","basicAfterRanking":12,
        "gpClassUpList":[{"classType":4,"breforeExp":10,"afterExp":30,"maxExp":30,"rewardList":[{"rewardType":1,"rewardId":2,"rewardCnt":3}]},
                         {"classType":3}],
        "cardLevelUpInfoList":[{"cardId":11},null,{"cardId":12,"evolveCardInfo":{"cardId":13}}],
        "rewardCardLevelUpInfoList":[{"cardId":21}],
        "isDispReview":true})"));
    ASSERT_EQ(r.oshimenEventList.size(), 1u);
    EXPECT_EQ(r.oshimenEventList[0].oshimenEventName, "夏");
    // 5000000000 does not fit in 32 bits, so this field has to stay a 64-bit one.
    EXPECT_EQ(r.oshimenEventList[0].oshimenTotalEventPoint, 5000000000);
    // The basic event comes from flat basic... keys of the result, not from a list, yet it lands
    // as one entry in BasicEventList.
    ASSERT_EQ(r.BasicEventList.size(), 1u);
    ASSERT_NE(r.GrandPrixEvent(), nullptr);
    EXPECT_EQ(r.GrandPrixEvent()->basicAfterRanking, 12);
    // The second class-up carries nothing but its type and still counts as an entry.
    ASSERT_EQ(r.gpClassUpList.size(), 2u);
    EXPECT_EQ(r.gpClassUpList[0].classType, GameResultBase::GpClassUp::C);
    ASSERT_EQ(r.gpClassUpList[0].rewardList.size(), 1u);
    EXPECT_EQ(r.gpClassUpList[0].rewardList[0].rewardCnt, 3);
    // The null level-up is skipped; the list also becomes the player's last level-ups.
    ASSERT_EQ(r.cardLevelUpInfoList.size(), 2u);
    ASSERT_TRUE(r.cardLevelUpInfoList[1].evolveCardInfo);
    EXPECT_EQ(r.cardLevelUpInfoList[1].evolveCardInfo->cardId, 13);
    // Two entries, not three: the reward card's level-up stays in its own list and is not added to
    // the player's last level-ups.
    EXPECT_EQ(GameData::Instance()._cardLevelUpInfoList->size(), 2u);
    EXPECT_EQ(r.rewardCardLevelUpInfoList.size(), 1u);
    EXPECT_TRUE(GameData::Instance().isDispReview);
}

TEST_F(GameResultBaseTest, EmptyResultKeepsTheLastLevelUpsButClearsTheReviewRequest) {
    GameData& data = GameData::Instance();
    // One entry stands in for an earlier match; it must survive a result that has no level-up
    // list.
    data._cardLevelUpInfoList = std::make_shared<cardLevelUpInfoList>();
    data._cardLevelUpInfoList->push_back({});
    data.isDispReview = true;
    GameResultBase r;
    // The two pieces of shared state react differently to missing keys: the level-ups stay as they
    // were, while the review flag falls back to false.
    r.ParseJSON(*Json("{}"));
    EXPECT_TRUE(r.BasicEventList.empty());
    EXPECT_EQ(r.GrandPrixEvent(), nullptr);
    EXPECT_EQ(data._cardLevelUpInfoList->size(), 1u);
    EXPECT_FALSE(data.isDispReview);
}

TEST_F(GameResultBaseTest, ValuesOfTheWrongShapeReadAsDefaults) {
    GameResultBase r;
    r.ParseJSON(*Json(R"({"getCoin":"many","oshimenEventList":{"a":1},"gpClassUpList":[1,[2]],
        "cardLevelUpInfoList":"none","friendApplyFlgSeatIndex1":true})"));
    EXPECT_EQ(r.getCoin, 0);
    EXPECT_TRUE(r.oshimenEventList.empty());
    // Elements that are not objects still produce entries, each with default fields, so the list
    // keeps its length of 2.
    EXPECT_EQ(r.gpClassUpList.size(), 2u);
    EXPECT_EQ(r.gpClassUpList[0].classType, 0);
    EXPECT_TRUE(r.cardLevelUpInfoList.empty());
}

}  // namespace
}  // namespace morvane
