/*
 * Checks how userInfo and its lists take in replies, using literal JSON turned into objects by the
 * Json helper. The first two tests cover replacement: which lists a reply changes, and what the
 * holder of an old list still sees. The badge test covers merging by type, and the rest cover
 * record details such as numbered slots, optional day lists and 64-bit ids. Each test builds its
 * own objects, so they can run in any order.
 */
#include "data/userInfo.h"

#include <gtest/gtest.h>

#include <map>

#include "data/RecordTestSupport.h"
#include "data/userFriendPresentBoxList.h"
#include "data/userPresentBoxList.h"

namespace morvane {
namespace {

using testing::Json;

// The starting state of the replacement tests. The cards sit under "holdCardList", and the deck
// has a null slot that must still count as one.
const char* kOwned = R"({"userInfo":{
    "userIconList":[{"iconId":1,"iconCnt":2,"isNew":true},{"iconId":2}],
    "userStampList":[{"stampId":5},{"stampId":6}],
    "holdCardList":[{"cardId":1001},{"cardId":1002},{"cardId":1003}],
    "userMissionWeeklyList":[{"missionSeq":9000000000,"missionId":4,"status":1,"receiveLimitMsg":"m"}],
    "userIdolCardDeckList":[{"cardDeckId":1,"userIdolCardList":[{"cardSerialNo":1},null]}],
    "userFriendList":[{"userId":"000000001"}],
    "userIconBudgeList":[{"budgeType":1,"dispCnt":3},{"budgeType":4,"dispCnt":2}]}})";

// Reduces the seven lists that kOwned fills to their sizes, so one comparison shows both the lists
// that changed and those that had to stay.
std::map<std::string, size_t> Sizes(const userInfo& info) {
    return {{"icons", info.userIconList->size()},         {"stamps", info.userStampList->size()},
            {"holdCards", info.userHoldCardList->size()}, {"weekly", info.userMissionWeeklyList->size()},
            {"decks", info.userIdolCardDeckList->size()}, {"friends", info.userFriendList->size()},
            {"badges", info.userIconBudgeList->size()}};
}

TEST(userInfo, EachCarriedListIsReplacedAndTheOthersStay) {
    const std::map<std::string, size_t> owned = {{"icons", 2},  {"stamps", 2}, {"holdCards", 3},
                                                 {"weekly", 1}, {"decks", 1},  {"friends", 1},
                                                 {"badges", 2}};
    struct Case {
        const char* reply;
        bool result;
        // For example {"stamps", 1} means the stamps drop from 2 to 1 and the other six sizes stay
        // as they were.
        std::map<std::string, size_t> changed;  // the sizes that differ from `owned`
    };
    // Null and an object are values a list cannot take, yet their keys are present, so icons and
    // friends fall to 0 instead of staying at 2 and 1.
    const Case cases[] = {
        {R"({"userInfo":{"userStampList":[{"stampId":7}]}})", true, {{"stamps", 1}}},
        {R"({"userInfo":{"userIconList":[]}})", true, {{"icons", 0}}},
        {R"({"userInfo":{"userIconList":null,"userFriendList":{"a":1}}})",
         true,
         {{"icons", 0}, {"friends", 0}}},
        {R"({"userInfo":{"userHoldCardList":[{"cardId":1}]}})", true, {}},  // not the key of the card ids
        {R"({"userInfo":{"holdCardList":[{"cardId":1}]}})", true, {{"holdCards", 1}}},
        {R"({"userInfo":{}})", true, {}},
        {R"({"userInfo":null})", true, {}},
        {R"({"userData":{}})", false, {}},
    };
    for (const Case& c : cases) {
        // A new object per case, so the changes of one reply cannot leak into the next.
        userInfo info;
        ASSERT_TRUE(info.ParseJSON(Json(kOwned).get()));
        // Stops here if the starting state is wrong, since the comparison after the second reply
        // would then mean nothing.
        ASSERT_EQ(Sizes(info), owned);
        EXPECT_EQ(info.ParseJSON(Json(c.reply).get()), c.result) << c.reply;
        std::map<std::string, size_t> expected = owned;
        // Overwrites only the named sizes in a copy of the starting ones, so an unexpected change
        // in any other list fails the case.
        for (const auto& [list, size] : c.changed) expected[list] = size;
        EXPECT_EQ(Sizes(info), expected) << c.reply;
    }
    userInfo info;
    EXPECT_FALSE(info.ParseJSON(nullptr));
}

TEST(userInfo, AScreenKeepsTheListItHeldAcrossAReplacement) {
    userInfo info;
    info.ParseJSON(Json(kOwned).get());
    // Shares ownership as a screen would: the second reply replaces the field, and this pointer
    // alone keeps the old icons alive.
    const std::shared_ptr<const userIconList> held = info.userIconList;
    // A raw pointer is enough here, as it serves to compare addresses and the list lives as long
    // as info.
    const userIconBudgeList* badges = info.userIconBudgeList.get();
    info.ParseJSON(Json(R"({"userInfo":{"userIconList":[{"iconId":9}],"userIconBudgeList":[]}})").get());
    EXPECT_EQ(held->size(), 2u);
    EXPECT_EQ(held->FindById(1)->iconCnt, 2);
    EXPECT_EQ(info.userIconList->FindById(9)->iconId, 9);
    // Icon 1 is gone from the new list though the held one still finds it: the lists are replaced,
    // not merged.
    EXPECT_FALSE(info.userIconList->FindById(1));
    EXPECT_EQ(info.userIconBudgeList.get(), badges);  // the badge list is never replaced
    // 9000000000 does not fit in 32 bits, so this fails if the sequence number is ever read as an
    // int.
    EXPECT_EQ(info.userMissionWeeklyList->FindById(4)->missionSeq, 9000000000);
    const userIdolCardDeck* deck = info.userIdolCardDeckList->FindById(1);
    // Checks both the deck and its optional card list, because the next line dereferences both.
    ASSERT_TRUE(deck && deck->userIdolCardList);
    EXPECT_EQ(deck->userIdolCardList->size(), 2u);
}

// Gives type and count pairs in list order, so comparisons also check that merged counters keep
// their place and new ones go to the end.
std::vector<std::pair<int, int>> Counters(const userIconBudgeList& badges) {
    std::vector<std::pair<int, int>> counters;
    for (const userIconBudge& badge : badges) counters.emplace_back(badge.budgeType, badge.dispCnt);
    return counters;
}

TEST(userInfo, BadgeCountersMergeByType) {
    using Counts = std::vector<std::pair<int, int>>;
    struct Case {
        const char* badges;
        bool result;
        Counts after;
    };
    // Each case merges into {1, 3}, {4, 2}. A known type has its count overwritten, not added to:
    // 4 goes from 2 to 0. A missing "dispCnt" counts as 0, a missing "budgeType" as type 0, and a
    // type given twice ends as one counter with the later count, 4. A value that is not an array
    // returns false and changes nothing.
    const Case cases[] = {
        {R"([{"budgeType":4,"dispCnt":0},{"budgeType":7,"dispCnt":1}])", true, {{1, 3}, {4, 0}, {7, 1}}},
        {R"([{"budgeType":1}])", true, {{1, 0}, {4, 2}}},
        {R"([{"dispCnt":5}])", true, {{1, 3}, {4, 2}, {0, 5}}},
        {R"([{"budgeType":7,"dispCnt":1},{"budgeType":7,"dispCnt":4}])", true, {{1, 3}, {4, 2}, {7, 4}}},
        {R"([])", true, {{1, 3}, {4, 2}}},
        {R"({"budgeType":1,"dispCnt":9})", false, {{1, 3}, {4, 2}}},
        {R"(null)", false, {{1, 3}, {4, 2}}},
    };
    for (const Case& c : cases) {
        userIconBudgeList badges;
        // The starting counters go through the same merge, here into an empty list.
        badges.ParseJSON(Json(R"([{"budgeType":1,"dispCnt":3},{"budgeType":4,"dispCnt":2}])").get());
        EXPECT_EQ(badges.ParseJSON(Json(c.badges).get()), c.result) << c.badges;
        EXPECT_EQ(Counters(badges), c.after) << c.badges;
        EXPECT_FALSE(badges.JoList()) << c.badges;  // merging keeps no JSON value
    }

    // The same merge through userInfo: type 6 joins type 5, and the third reply, which carries no
    // badge key, leaves both in place.
    userInfo info;
    info.ParseJSON(Json(R"({"userInfo":{"userIconBudgeList":[{"budgeType":5,"dispCnt":2}]}})").get());
    info.ParseJSON(Json(R"({"userInfo":{"userIconBudgeList":[{"budgeType":6,"dispCnt":1}]}})").get());
    info.ParseJSON(Json(R"({"userInfo":{"userStampList":[]}})").get());
    // badge_friend has to equal 5, the type sent in the first reply, for this lookup to succeed.
    EXPECT_EQ(info.userIconBudgeList->FindById(userIconBudge::badge_friend)->dispCnt, 2);
    EXPECT_EQ(info.userIconBudgeList->FindById(6)->dispCnt, 1);
    EXPECT_FALSE(info.userIconBudgeList->FindById(userIconBudge::badge_present));
}

TEST(userInfo, ItemDeckSlotsComeFromTheNumberedKeys) {
    userStampDeckList stamps;
    // Slots run from 1 to 5, so "stampId0" and "stampId6" are ignored, and the missing keys 2, 4
    // and 5 leave 0 in their entries.
    stamps.ParseJSON(Json(R"([{"deckId":2,"stampId1":10,"stampId3":30,"stampId0":1,"stampId6":6}])").get());
    const userStampDeck& deck = *stamps.FindById(2);
    EXPECT_EQ(deck.stampIds, (std::array<int, 5>{10, 0, 30, 0, 0}));

    userCyalumeDeckList cyalumes;
    cyalumes.ParseJSON(Json(R"([{"cyalumeDeckId":1,"cyalumeId1":1,"cyalumeId2":2,"cyalumeId3":3,
        "cyalumeId4":4,"cyalumeId5":5,"deckId":9}])")
                           .get());
    const userCyalumeDeck& source = *cyalumes.FindById(1);
    // The id of a cyalume deck comes from "cyalumeDeckId"; the "deckId" of 9 in the same object
    // must not be taken for it.
    EXPECT_FALSE(cyalumes.FindById(9));
    userCyalumeDeck copy;
    copy.Copy(source);
    EXPECT_EQ(copy.cyalumeDeckId, 1);
    EXPECT_EQ(copy.cyalumeIds, (std::array<int, 5>{1, 2, 3, 4, 5}));
    // Changing the copy must leave the source's first slot at 1, which shows that they share no
    // storage.
    copy.cyalumeIds[0] = 0;
    EXPECT_EQ(source.cyalumeIds[0], 1);
}

TEST(userInfo, LoginBonusCalendars) {
    userInfo info;
    info.ParseJSON(Json(R"({"userInfo":{
        "userLoginBonusList":[{"loginCnt":1,"loginType":2,"rewardType":3,"rewardId":4,"rewardCnt":5,"description":"d"}],
        "userSpecialLoginBonusList":[{},{"bonusList":[]},{"bonusList":[{"loginCnt":2,"description":"x"},{}]}],
        "userBirthdayLoginBonusList":[{"cardId":1001,"imageUrl":"i"}]}})")
                       .get());
    const userLoginBonus& day = (*info.userLoginBonusList)[0];
    EXPECT_EQ(day.loginType, 2);
    EXPECT_EQ(day.rewardCnt, 5);
    EXPECT_EQ(day.description, "d");
    // Three records tell the states apart: no key leaves the list unset, an empty array gives a
    // set but empty list, and an empty day object still counts as a day.
    const auto& special = *info.userSpecialLoginBonusList;
    ASSERT_EQ(special.size(), 3u);
    EXPECT_FALSE(special[0].bonusList);
    ASSERT_TRUE(special[1].bonusList);
    EXPECT_TRUE(special[1].bonusList->empty());
    ASSERT_EQ(special[2].bonusList->size(), 2u);
    EXPECT_EQ((*special[2].bonusList)[0].description, "x");
    EXPECT_EQ((*info.userBirthdayLoginBonusList)[0].imageUrl, "i");
}

TEST(userInfo, PresentBoxesFindBy64BitSequence) {
    // 4294967297 is 2^32 + 1, which cut to 32 bits would become 1, the id of the other present.
    // Both lookups succeed only if the whole number is kept and compared.
    userPresentBoxList own;
    own.ParseJSON(Json(R"({"userPresentBoxList":[{"presentSeq":4294967297,"rewardType":2,"title":"t"},
        {"presentSeq":1}]})")
                      .get());
    EXPECT_EQ(own.FindById(4294967297)->title, "t");
    // Comparing addresses shows that the lookup returns the list's own element and not a copy.
    EXPECT_EQ(own.FindById(1), &own[1]);
    userFriendPresentBoxList fromFriends;
    // This box is given the bare array, while the one above got an object with the array under the
    // list's name; both forms are accepted.
    fromFriends.ParseJSON(Json(R"([{"presentSeq":3,"body":"b","rewardCnt":1}])").get());
    EXPECT_EQ(fromFriends.FindById(3)->body, "b");
    EXPECT_FALSE(fromFriends.FindById(4));
}

}  // namespace
}  // namespace morvane
