/*
 * Checks how userData takes in replies: refusal and null, defaults, sticky flags, nested records
 * and the saving of preferences. Most tests parse JSON literals into a record of their own. The
 * preferences test works on the record owned by GameData instead, because that is the one the save
 * stores, and resets it when done. Tests that feed several replies to one record depend on the
 * order of their steps.
 */
#include "data/userData.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "data/RecordTestSupport.h"
#include "platform/storage/Preferences.h"

namespace morvane {
namespace {

using testing::Json;

// The memberId is 0 like that of a new record, so parsing this reply does not count as a change of
// favourite member and triggers no save. The remaining-seconds values all differ, so a mix-up
// between two of those keys can show.
const char* kFullReply = R"({"resultCode":0,"userData":{
    "playerName":"ゆき","mailAddress":"a@b.c","password":"secret-pass","playerRank":12,"playerExp":340,
    "maxPlayerExp":500,"heart":4,"heartItemCnt":2,"coin":123456789,"kiramekiPt":7,"diamondPieceCnt":49,
    "shuffleItemCnt":3,"jokerGlassesItemCnt":1,"iconId":11,"syogoId":12,"syogoCnt":13,"memberId":0,
    "maxFriendCnt":50,"userType":2,"ageType":3,"eventPushMemRanking":4,"needDispGp":true,"needDispHighLow":true,
    "needDispBingo":true,"needDispRoulette":true,"needDispJigsawPuzzle":true,"canRegisterAccount":true,
    "canRegisterLineAccount":true,"canRegisterAppleAccount":true,"siwaUserId":"apple.1","lastNoticeId":77,
    "isEndTutorialGacha":true,"remainSecH":1,"remainSecW":2,"remainSecR":3,"remainSecB1":4,"remainSecB2":5,
    "remainSecGT":6,"remainSecGpItem":7,"remainSecGTItem":8,"remainSecRSS1":9,"remainSecRSS2":10,
    "cardDeckId":21,"gpCardDeckId":22,"stampDeckId":23,"cyalumeDeckId":24,"maxPresentBoxCnt":300,
    "oshiIdolCard":{"cardSerialNo":8000000000,"cardId":1001,"memberId":0},"adType":2,"isBonusTime":true,
    "oshiIdolMessage":{"messageId":5,"message":"hi","postDt":"2027-01-01 10:00","goodCnt":3},
    "isCanReviewIdolMsg":true,"oshiIdolCardHome":{"cardId":1002,"memberId":0},
    "mstBannerList":[{"bannerId":1,"bannerUrl":"u"}],"favoriteBoost":150}})";

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
// function that returns one.
std::unique_ptr<userData> Parsed(const char* reply) {
    auto record = std::make_unique<userData>();
    // The temporary made by Json lives until the end of this statement, which covers the whole
    // ParseJSON call.
    EXPECT_TRUE(record->ParseJSON(Json(reply).get()));
    return record;
}

TEST(userData, RefusesRepliesWithoutTheObjectAndIgnoresNull) {
    userData record;
    EXPECT_FALSE(record.ParseJSON(nullptr));
    EXPECT_FALSE(record.ParseJSON(Json(R"({"userInfo":{}})").get()));
    EXPECT_TRUE(record.ParseJSON(Json(R"({"userData":null})").get()));
    // After two refusals and one accepted null, the record must still look newly constructed.
    EXPECT_FALSE(record.isInited);
    EXPECT_FALSE(record.updated);
    EXPECT_FALSE(record.updateGBT);
    EXPECT_EQ(record.maxPresentBoxCnt, 0);  // nothing was read
}

TEST(userData, ReadsEveryField) {
    const auto record = Parsed(kFullReply);
    EXPECT_EQ(record->playerName, "ゆき");
    EXPECT_EQ(record->mailAddress, "a@b.c");
    EXPECT_EQ(record->password, "secret-pass");
    EXPECT_EQ(record->coin, 123456789);
    EXPECT_EQ(record->diamondPieceCnt, 49);
    EXPECT_EQ(record->jokerGlassesItemCnt, 1);
    EXPECT_EQ(record->syogoCnt, 13);
    EXPECT_EQ(record->eventPushMemRanking, 4);
    EXPECT_TRUE(record->needDispJigsawPuzzle);
    EXPECT_TRUE(record->canRegisterAppleAccount);
    EXPECT_EQ(record->siwaUserId, "apple.1");
    EXPECT_TRUE(record->isEndTutorialGacha);
    EXPECT_EQ(record->remainSecB2, 5);
    EXPECT_EQ(record->remainSecGTItem, 8);
    EXPECT_EQ(record->remainSecRSS1, 9);
    // Has no key of its own: it follows from remainSecRSS2 being 10.
    EXPECT_TRUE(record->isAutoHeratRecover);
    EXPECT_EQ(record->cyalumeDeckId, 24);
    EXPECT_EQ(record->maxPresentBoxCnt, 300);
    EXPECT_EQ(record->favoriteBoost, 150);
    EXPECT_EQ(record->adType, 2);
    EXPECT_TRUE(record->isBonusTime);
    EXPECT_TRUE(record->isCanReviewIdolMsg);
    // ASSERT stops the test here, so the next line cannot dereference a null pointer.
    ASSERT_TRUE(record->oshiCard);
    // 8000000000 does not fit in 32 bits, so this also checks that the serial number is read at
    // full width.
    EXPECT_EQ(record->oshiCard->cardSerialNo, 8000000000);
    ASSERT_TRUE(record->idolMessage);
    EXPECT_EQ(record->idolMessage->postDt, "2027-01-01 10:00");
    EXPECT_EQ(record->idolMessage->goodCnt, 3);
    // Needs no null check, since each refresh creates the home card.
    EXPECT_EQ(record->oshiIdolCardHome->cardId, 1002);
    ASSERT_TRUE(record->mstBannerList);
    EXPECT_EQ(record->mstBannerList->FindById(1)->bannerUrl, "u");
    EXPECT_TRUE(record->IsIdolAccount());
    EXPECT_TRUE(record->isInited);
    EXPECT_TRUE(record->updated && record->updateGBT && record->updateFriend && record->updateGP);
}

// An absent key gives the default passed to the getter, whereas a present value of the wrong kind
// gives 0 or false.
TEST(userData, AbsentAndWrongKindKeysReadAsTheGettersGiveThem) {
    struct Case {
        const char* reply;
        int maxPresentBoxCnt, favoriteBoost, coin;
        bool needDispGp, isAutoHeratRecover;
    };
    // Both capacities show the difference: 100 when absent, but 0 for null or "x". The text "5" is
    // not converted to a number, 2.9 is cut to 2, and the number 1 does not count as true.
    const Case cases[] = {
        {R"({"userData":{}})", 100, 100, 0, false, false},
        {R"({"userData":{"maxPresentBoxCnt":null,"favoriteBoost":"x","coin":"5"}})", 0, 0, 0, false, false},
        {R"({"userData":{"needDispGp":1,"remainSecRSS2":0}})", 100, 100, 0, false, false},
        {R"({"userData":{"remainSecRSS2":1,"coin":2.9}})", 100, 100, 2, false, true},
    };
    for (const Case& c : cases) {
        // A new record for each row, so nothing carries over from the row before.
        const auto record = Parsed(c.reply);
        EXPECT_EQ(record->maxPresentBoxCnt, c.maxPresentBoxCnt) << c.reply;
        EXPECT_EQ(record->favoriteBoost, c.favoriteBoost) << c.reply;
        EXPECT_EQ(record->coin, c.coin) << c.reply;
        EXPECT_EQ(record->needDispGp, c.needDispGp) << c.reply;
        EXPECT_EQ(record->isAutoHeratRecover, c.isAutoHeratRecover) << c.reply;
        EXPECT_EQ(record->playerRank, 0) << c.reply;
        EXPECT_TRUE(record->updated) << c.reply;  // the reply went on
    }
}

TEST(userData, StickyFlagsAreOnlyEverSet) {
    struct Step {
        const char* reply;
        bool needLogin, needDispNotice, needDispGp;
    };
    // Each row builds on the state left by the one before. In the second, false leaves needLogin
    // set but switches needDispGp off; in the last, neither null nor 0 clears a sticky flag.
    const Step steps[] = {
        {R"({"userData":{"needLogin":true,"needDispGp":true}})", true, false, true},
        {R"({"userData":{"needLogin":false,"needDispGp":false}})", true, false, false},
        {R"({"userData":{"needDispNotice":true}})", true, true, false},
        {R"({"userData":{"needLogin":null,"needDispNotice":0}})", true, true, false},
    };
    // Shared by all steps, because stickiness only shows across several replies.
    userData record;
    for (const Step& s : steps) {
        ASSERT_TRUE(record.ParseJSON(Json(s.reply).get()));
        EXPECT_EQ(record.needLogin, s.needLogin) << s.reply;
        EXPECT_EQ(record.needDispNotice, s.needDispNotice) << s.reply;
        EXPECT_EQ(record.needDispGp, s.needDispGp) << s.reply;
    }
    record.needLogin = false;  // the login reply clears it
    // Leaves needLogin out, which must not bring the cleared flag back, and covers the two sticky
    // flags the steps did not.
    record.ParseJSON(Json(R"({"userData":{"needDispEventNotice":true,"needDispDailyMission":true}})").get());
    EXPECT_FALSE(record.needLogin);
    EXPECT_TRUE(record.needDispEventNotice);
    EXPECT_TRUE(record.needDispDailyMission);
}

TEST(userData, NestedRecordsAreKeptOrReplacedByTheirOwnRule) {
    auto record = Parsed(kFullReply);
    // Holding the pointers allows an identity check later: a kept record is the same object, a
    // replaced one is not. It also keeps the old objects alive for comparison.
    const std::shared_ptr<userIdolCard> favourite = record->oshiCard;
    const std::shared_ptr<MstBannerList> banners = record->mstBannerList;
    // Lowered by hand, so that the check below proves the second refresh raised it again.
    record->updated = false;

    ASSERT_TRUE(record->ParseJSON(Json(R"({"userData":{"oshiIdolCard":null}})").get()));
    EXPECT_EQ(record->oshiCard, favourite);          // absent or null: the favourite card stays
    EXPECT_EQ(record->mstBannerList, banners);       // absent: the banners stay
    EXPECT_FALSE(record->idolMessage);               // absent: no message
    EXPECT_EQ(record->oshiIdolCardHome->cardId, 0);  // absent: an empty home card
    EXPECT_EQ(record->oshiIdolCardHome->memberId, 0);
    EXPECT_TRUE(record->updated);

    // All three keys are present this time, so each nested record is replaced, even by an unusable
    // banner value or an empty message object.
    ASSERT_TRUE(record->ParseJSON(
        Json(R"({"userData":{"oshiIdolCard":{"cardId":1002},"mstBannerList":"x","oshiIdolMessage":{}}})")
            .get()));
    ASSERT_NE(record->oshiCard, favourite);
    EXPECT_EQ(record->oshiCard->cardId, 1002);
    EXPECT_EQ(favourite->cardId, 1001);  // a screen holding the old card still reads it
    ASSERT_NE(record->mstBannerList, banners);
    EXPECT_TRUE(record->mstBannerList->empty());  // a value the list cannot take: a new empty list
    // The old list was not emptied in place; it still has its one banner.
    EXPECT_EQ(banners->size(), 1u);
    ASSERT_TRUE(record->idolMessage);
    // An empty object still counts as a message, with default values.
    EXPECT_EQ(record->idolMessage->messageId, 0);
}

TEST(userData, SavesThePreferencesOnlyWhenTheFavouriteMemberChanges) {
    GameData& game = GameData::Instance();
    userData& record = *game._userData;
    // Set directly, without a parse, so that the first step's memberId of 3 is no change.
    record.memberId = 3;
    // Opens the preferences anew on each call to read what the last save left; -1 would mean that
    // no member is stored.
    const auto storedMember = [] {
        return platform::Preferences(testing::RecordsFolder()).GetInt("oshimenId", -1);
    };
    // Plants 99, a member id no step uses. If it is still there after a parse, nothing was saved.
    const auto markStore = [] {
        platform::Preferences prefs(testing::RecordsFolder());
        prefs.SetInt("oshimenId", 99);
        // A failure here leaves only the lambda, not the test around it.
        ASSERT_TRUE(prefs.Save());
    };

    struct Step {
        const char* reply;
        int stored;  // 99: nothing was saved
    };
    // The favourite member runs 3, 3, 5, 5, 5, 0, so only the second and the last step save. The
    // home card's member 8 differs from it throughout and must not be taken for it.
    const Step steps[] = {
        {R"({"userData":{"memberId":3,"oshiIdolCardHome":{"memberId":8}}})", 99},
        {R"({"userData":{"memberId":5,"oshiIdolCardHome":{"memberId":8}}})", 5},
        {R"({"userData":{"memberId":5}})", 99},
        {R"({"userData":null})", 99},
        {R"({"userData":{}})", 0},  // an absent member reads as 0: a change
    };
    for (const Step& s : steps) {
        // Needed before every step, because a save in the previous one replaces the marker.
        markStore();
        ASSERT_TRUE(record.ParseJSON(Json(s.reply).get()));
        EXPECT_EQ(storedMember(), s.stored) << s.reply;
    }
    // The save stores the home card's member with the favourite member.
    record.ParseJSON(Json(R"({"userData":{"memberId":6,"oshiIdolCardHome":{"memberId":8}}})").get());
    // The change from 0 to 6 triggers the save, and the 8 shows that the home card had been read
    // by then.
    EXPECT_EQ(platform::Preferences(testing::RecordsFolder()).GetInt("homeLockId", -1), 8);
    // Resets the shared record in place, so later tests do not inherit this member and GameData's
    // pointer stays valid.
    record = userData();
}

TEST(userData, IsIdolAccountOnlyForTheIdolType) {
    // The first pair names the element type for the braced ones after it. The value 0 stands for a
    // record whose type was never read.
    for (const auto& [type, idol] : {std::pair{1, false}, {2, true}, {3, false}, {0, false}}) {
        userData record;
        record.userType = type;
        EXPECT_EQ(record.IsIdolAccount(), idol) << type;
    }
}

}  // namespace
}  // namespace morvane
