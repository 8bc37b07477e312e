/*
 * Checks how social, ranking and play records turn JSON text into fields, and how their lookups
 * behave on a hit, a miss and a duplicate. Each test parses literals through the Json helper, then
 * reads public fields or calls a finder. Lists are fed in two shapes: an object holding the array
 * under the list's name, or the bare array. The ranking test also depends on the user id in the
 * shared GameData, which it sets before parsing and puts back afterwards.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "data/IdolRnkingList.h"
#include "data/OnlyIdolRankingList.h"
#include "data/RecordTestSupport.h"
#include "data/canRequestRankingTypeList.h"
#include "data/containsOwnList.h"
#include "data/friendPendingList.h"
#include "data/searchResultFriend.h"
#include "data/top100List.h"
#include "data/userFriendList.h"
#include "data/userGameRecordList.h"
#include "data/userOldMaidRecordList.h"

namespace morvane {
namespace {

using testing::Json;

TEST(SocialRecords, FriendsAreFoundByTheirIdAsText) {
    userFriendList friends;
    ASSERT_TRUE(friends.ParseJSON(Json(R"({"userFriendList":[
        {"userId":"12345678","playerName":"a","playerRank":30,"userType":1,"memberId":7,"cardId":1001,
         "iconId":5,"syogoId":6,"syogoCnt":2,"lastPlayMsg":"today","canSendHeart":true,"isNew":true},
        {"userId":"012345678"}]})")
                                      .get()));
    const userFriend* a = friends.FindById("12345678");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->playerRank, 30);
    EXPECT_EQ(a->syogoCnt, 2);
    EXPECT_EQ(a->lastPlayMsg, "today");
    EXPECT_TRUE(a->canSendHeart);
    EXPECT_EQ(friends.FindById("012345678"), &friends[1]);  // the leading zero counts
    // Two leading zeros match neither entry, although all three texts would be equal as numbers.
    EXPECT_FALSE(friends.FindById("0012345678"));

    friendPendingList pending;
    pending.ParseJSON(Json(R"([{"userId":"9","isNew":true}])").get());
    EXPECT_TRUE(pending.FindById("9")->isNew);

    searchResultFriend hit;
    hit.ParseJSON(*Json(R"({"userId":"1","status":2,"playerName":"p"})"));
    EXPECT_EQ(hit.status, 2);
    EXPECT_EQ(hit.playerName, "p");
}

TEST(SocialRecords, RankingEntriesKnowTheLoggedInPlayer) {
    const int32_t savedId = GameData::Instance().userId;
    // The id has to be in place before parsing, because isSelf is settled then by comparing it
    // with the entry's userId.
    GameData::Instance().userId = 4242;
    top100List top;
    ASSERT_TRUE(top.ParseJSON(Json(R"({"top100List":[
        {"ranking":1,"userId":77,"playerName":"x","point":5000000000,"memberId":3},
        {"ranking":2,"userId":4242,"point":10}]})")
                                  .get()));
    containsOwnList around;
    around.ParseJSON(Json(R"([{"ranking":2,"userId":4242},{"ranking":3,"userId":4243}])").get());
    // Restored ahead of the checks: the expectations for 4242 still hold below, so isSelf is a
    // stored result and not a fresh comparison.
    GameData::Instance().userId = savedId;

    // 5000000000 is above 2147483647, the signed 32-bit limit, so points have to be read and held
    // in 64 bits.
    EXPECT_EQ(top.Get(1)->point, 5000000000);
    EXPECT_FALSE(top.Get(1)->isSelf);
    EXPECT_TRUE(top.Get(2)->isSelf);
    EXPECT_TRUE(around.Get(2)->isSelf);
    EXPECT_FALSE(around.Get(3)->isSelf);
    // The page holds ranks 2 and 3, so asking for rank 4 yields null.
    EXPECT_FALSE(around.Get(4));

    IdolRnkingList idols;
    idols.ParseJSON(
        Json(R"([{"ranking":1,"memberId":3,"point":6000000000,"senbatsuType":2,"isSnsMember":true}])").get());
    EXPECT_EQ(idols[0].point, 6000000000);
    EXPECT_TRUE(idols[0].isSnsMember);
    OnlyIdolRankingList only;
    only.ParseJSON(Json(R"([{"ranking":1,"isWithin":true}])").get());
    EXPECT_TRUE(only[0].isWithin);
    canRequestRankingTypeList kinds;
    kinds.ParseJSON(Json(R"([{"rankingType":5,"eventName":"e","isTallying":true,"withinType":2}])").get());
    EXPECT_EQ(kinds[0].withinType, 2);
    EXPECT_TRUE(kinds[0].isTallying);
}

TEST(SocialRecords, PlayRecordsAlwaysHoldTenPastPlacings) {
    // One JSON object and the ten placings expected from it, shared by both record types.
    struct Case {
        const char* json;
        std::vector<int> past;
    };
    // Key number n fills entry n - 1. In the last case pastPlayRank10 puts its 3 in entry 9, while
    // numbers 0 and 11 fall outside 1 to 10 and are ignored. The empty object still gives ten
    // zeros.
    const Case cases[] = {
        {R"({})", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {R"({"pastPlayRank1":2,"pastPlayRank2":4})", {2, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
        {R"({"pastPlayRank0":9,"pastPlayRank10":3,"pastPlayRank11":1})", {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        userGameRecord mahjong;
        mahjong.ParseJSON(*Json(c.json));
        EXPECT_EQ(mahjong.pastRankList, c.past) << c.json;
        userOldMaidRecord oldMaid;
        oldMaid.ParseJSON(*Json(c.json));
        EXPECT_EQ(oldMaid.pastRankList, c.past) << c.json;
    }
}

TEST(SocialRecords, MahjongRecordReadsItsTextsAndYaku) {
    userGameRecordList records;
    ASSERT_TRUE(records.ParseJSON(Json(R"({"userGameRecordList":[
        {"recordType":2,"playCnt":40,"avePoint":"25,000","aveRyukokuCnt":"10.5%","aveAgariJunmeCnt":"11.2",
         "maxDoraCnt":8,"yakumanCnt":1,"maxStraightRank1Cnt":3,
         "yakuList":[{"id":1,"cnt":3},{"id":1,"cnt":5},{"id":27,"cnt":12}]},
        {"recordType":3}]})")
                                      .get()));
    const userGameRecord& single = *records.FindById(2);
    EXPECT_EQ(single.playCnt, 40);
    // Averages stay text, so the thousands comma and the percent sign survive as sent.
    EXPECT_EQ(single.avePoint, "25,000");
    EXPECT_EQ(single.aveAgariJunmeCnt, "11.2");
    EXPECT_EQ(single.aveRyukokuCnt, "10.5%");
    EXPECT_EQ(single.maxStraightRank1Cnt, 3);
    EXPECT_EQ(single.GetYakuCnt(1), 3);  // the first entry
    EXPECT_EQ(single.GetYakuCnt(27), 12);
    EXPECT_EQ(single.GetYakuCnt(2), 0);
    // Record 3 came without the yakuList key, so its list is none rather than empty, and
    // GetYakuCnt still has to answer 0.
    EXPECT_FALSE(records.FindById(3)->yakuList);
    EXPECT_EQ(records.FindById(3)->GetYakuCnt(1), 0);
    EXPECT_FALSE(records.FindById(1));

    userOldMaidRecordList oldMaid;
    oldMaid.ParseJSON(
        Json(R"([{"recordType":1,"aveRank":"2.1","useHeartCnt":9,"jokerCnt":4,"jokerGlassesCnt":2}])").get());
    EXPECT_EQ(oldMaid.FindById(1)->aveRank, "2.1");
    EXPECT_EQ(oldMaid.FindById(1)->jokerGlassesCnt, 2);
}

}  // namespace
}  // namespace morvane
