// The reply rules of the catalogue commands that a plain fixture reply does not show: required keys,
// defaults other than 0, absent versus null versus empty, lists that are replaced or kept, and keys of
// the wrong kind.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/protocol/ClientTestWorld.h"
#include "core/protocol/beginSingleGame.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "core/protocol/createSnsInviteUrl.h"
#include "core/protocol/gacha.h"
#include "core/protocol/getCollectionInfoList.h"
#include "core/protocol/getGameRanking.h"
#include "core/protocol/getMstShop.h"
#include "core/protocol/getMultiOpenInfo.h"
#include "core/protocol/getSnsFriendInviteInfo.h"
#include "core/protocol/receivePresentBox.h"
#include "core/protocol/searchFriend.h"
#include "core/protocol/selectHighLow.h"
#include "core/protocol/transferGameData.h"
#include "core/protocol/useGbtItem.h"

namespace morvane::protocol {
namespace {

// Parses a reply literal for a test. A malformed literal fails the test and shows its text, but
// the null result is still returned: the fatal ASSERT macros cannot be used in a function that
// returns a value.
std::unique_ptr<JSONObject> Reply(const std::string& text) {
    auto jo = JSONObject::Create(text);
    EXPECT_TRUE(jo) << text;
    return jo;
}

// Parsing a reply can write into the shared GameData instance, so it is cleared before each test;
// otherwise prizes or level-ups of one test would be seen by the next.
class CommandRepliesTest : public ::testing::Test {
protected:
    void SetUp() override {
        morvane::testing::ProcessDataFolder();
        GameData::Instance().Clear();
    }
};

// A seat list with these player ids, in order.
std::string Seats(std::vector<int> ids) {
    // Ids {7, 0} give {"seatList":[{"playerId":7},{"playerId":0}]}, and no ids give an empty
    // array. The comma goes before every entry except the first.
    std::string seats = R"({"seatList":[)";
    for (size_t i = 0; i < ids.size(); ++i)
        seats += std::string(i ? "," : "") + R"({"playerId":)" + std::to_string(ids[i]) + "}";
    return seats + "]}";
}

// The rule for both begin commands: seatList is an array of at least four entries, and player id 0
// is among the first four. A fifth entry is tolerated, so {0,1,2,3,4} passes while {1,2,3,4,0}
// fails.
TEST_F(CommandRepliesTest, ABeginReplyNeedsFourSeatsHoldingThePlayers) {
    struct Case {
        std::string reply;
        bool accepted;
    };
    const Case cases[] = {
        {"{}", false},
        {Seats({}), false},
        {Seats({0, 1, 2}), false},
        {Seats({0, 1, 2, 3}), true},
        {Seats({3, 9, 0, 4}), true},
        {Seats({1, 2, 3, 4}), false},     // no local seat
        {Seats({0, 1, 2, 3, 4}), true},   // the first four are played
        {Seats({1, 2, 3, 4, 0}), false},  // the local seat would not be played
        {R"({"seatList":{"a":1,"b":2,"c":3,"d":4}})", false},
        {R"({"seatList":null})", false},
        // A seat of the wrong kind reads as an empty seat: still four.
        {R"({"seatList":[{"playerId":0,"playerName":5},7,null,{}]})", true},
    };
    // Both commands and their JSON are built anew for each case, so nothing read from an earlier
    // reply can make a later one pass.
    for (const Case& c : cases) {
        beginSingleGame mahjong;
        EXPECT_EQ(mahjong.Parse(Reply(c.reply)), c.accepted) << c.reply;
        beginSingleOldMaid oldMaid;
        EXPECT_EQ(oldMaid.Parse(Reply(c.reply)), c.accepted) << c.reply;
    }
    // The fifth seat stays in the list although four are played, and the local seat need not come
    // first: here it is at index 1.
    beginSingleGame five;
    ASSERT_TRUE(five.Parse(Reply(Seats({7, 0, 8, 9, 6}))));
    EXPECT_EQ(five.seatList.size(), 5u);
    EXPECT_EQ(five.seatList[1].playerId, 0);
    // A number where the name should be reads as an empty name; it does not make the reply fail.
    beginSingleGame wrongKinds;
    ASSERT_TRUE(wrongKinds.Parse(Reply(R"({"seatList":[{"playerId":0,"playerName":5},7,null,{}]})")));
    EXPECT_EQ(wrongKinds.seatList[0].playerName, "");
}

// Uses 4, 9, 4 fold into two entries in the order of first use: id 4 with count 2, then id 9 with
// count 1.
TEST_F(CommandRepliesTest, UseCyalumeCountsEachGlowStickOnce) {
    endSingleOldMaid::EndSingleGameParam param;
    param.UseCyalume(4);
    param.UseCyalume(9);
    param.UseCyalume(4);
    ASSERT_EQ(param.ConsumeCyalumeList.size(), 2u);
    EXPECT_EQ(param.ConsumeCyalumeList[0].cyalumeId, 4);
    EXPECT_EQ(param.ConsumeCyalumeList[0].cnt, 2);
    EXPECT_EQ(param.ConsumeCyalumeList[1].cnt, 1);
    param.AddSeatRanking(1);
    param.ClearSeatRanking();
    EXPECT_TRUE(param.seatRankingList.empty());
}

// Absent, empty and wrongly typed keys have different outcomes. Without description the parse
// fails, while "" passes and the number 7 passes as "". heartBetCnt is 3 when absent but 0 when it
// is the text "x".
TEST_F(CommandRepliesTest, TheModeSelectNeedsItsDescriptionAndDefaultsItsBet) {
    getMultiOpenInfo without;
    EXPECT_FALSE(without.Parse(Reply(R"({"openEventType":4,"isOpen":true,"serverPortNo":7000})")));
    // What came before the missing key was read; what comes after was not.
    EXPECT_EQ(without.openEventType, 4);
    EXPECT_EQ(without.heartBetCnt, 3);
    EXPECT_TRUE(without.isOpen);
    EXPECT_EQ(without.multiServerPort, 0);

    getMultiOpenInfo withEmpty;
    ASSERT_TRUE(withEmpty.Parse(Reply(R"({"description":""})")));
    EXPECT_EQ(withEmpty.heartBetCnt, 3);
    EXPECT_FALSE(withEmpty.mstBannerModeSelectList);

    // A key of the wrong kind reads by the getter's rule, not as the default.
    getMultiOpenInfo wrongKind;
    ASSERT_TRUE(wrongKind.Parse(Reply(R"({"description":7,"heartBetCnt":"x"})")));
    EXPECT_EQ(wrongKind.heartBetCnt, 0);
    EXPECT_EQ(wrongKind.description, "");

    // The same two keys follow other rules here: description may be missing, and the default bet
    // is 2 instead of 3.
    useGbtItem gbt;
    ASSERT_TRUE(gbt.Parse(Reply("{}")));
    EXPECT_EQ(gbt.heartBetCnt, 2);
    EXPECT_EQ(gbt.description, "");

    selectHighLow highLow;
    ASSERT_TRUE(highLow.Parse(Reply(R"({"highLowInfo":null})")));
    EXPECT_FALSE(highLow.isSuccess);
    EXPECT_EQ(highLow.resultCardId, 0);
    // Even a null highLowInfo yields an object with its counts at 0, whereas the absent collection
    // list below stays unset.
    ASSERT_TRUE(highLow.highLowInfo);
    EXPECT_EQ(highLow.highLowInfo->chipCnt, 0);

    getCollectionInfoList collection;
    ASSERT_TRUE(collection.Parse(Reply("{}")));
    EXPECT_FALSE(collection.userCollectionList);
}

// The results of a draw are kept in GameData, not in the command, so each accepted reply has to
// reset what the previous one left, including the keys it does not mention.
TEST_F(CommandRepliesTest, EachDrawReplacesTheGachaResults) {
    GameData& game = GameData::Instance();
    gacha first;
    ASSERT_TRUE(
        first.Parse(Reply(R"({"prizeType":2,"winPrizeList":[{"prizeId":1}],"omakeList":[{"rewardId":3}],)"
                          R"("cardLevelUpInfoList":[{"cardId":10001}]})")));
    ASSERT_EQ(game._cardLevelUpInfoList->size(), 1u);

    gacha second;
    ASSERT_TRUE(second.Parse(Reply(R"({"omakeList":null})")));
    // The first draw set prizeType 2, one prize, one omake entry and one level-up. The second
    // reply names nothing but a null omakeList, yet all four are reset; the level-up list stays
    // set and becomes empty.
    EXPECT_EQ(game.gacha_prizeType, 0);
    EXPECT_TRUE(game.gacha_winPrizeList.empty());
    EXPECT_TRUE(game.gacha_omakeList.empty());
    ASSERT_TRUE(game._cardLevelUpInfoList);
    EXPECT_TRUE(game._cardLevelUpInfoList->empty());

    // A refused draw changes none of them.
    ASSERT_TRUE(first.Parse(Reply(R"({"winPrizeList":[{"prizeId":1}]})")));
    gacha refused;
    // The non-zero resultType makes the parse fail before the lists are touched: the reply's empty
    // winPrizeList would otherwise bring the size checked below from 1 to 0.
    EXPECT_FALSE(refused.Parse(Reply(R"({"resultType":1,"winPrizeList":[]})")));
    EXPECT_EQ(game.gacha_winPrizeList.size(), 1u);
}

// Unlike a draw, a receipt whose reply lacks cardLevelUpInfoList leaves the level-ups in GameData
// alone, even though the command's own list is unset.
TEST_F(CommandRepliesTest, APresentReceiptReplacesTheLevelUpsOnlyWhenItCarriesThem) {
    GameData& game = GameData::Instance();
    receivePresentBox with;
    ASSERT_TRUE(with.Parse(Reply(R"({"cardLevelUpInfoList":[{"cardId":10002}]})")));
    // Kept for the last comparison, which must find the level-ups of the first receipt still in
    // place.
    const auto levelUps = game._cardLevelUpInfoList;
    ASSERT_EQ(levelUps, with.cardLevelUpInfoList);

    receivePresentBox without;
    ASSERT_TRUE(without.Parse(Reply(R"({"resultMsg":"done"})")));
    EXPECT_FALSE(without.cardLevelUpInfoList);
    EXPECT_FALSE(without.userPresentBoxList);
    EXPECT_EQ(game._cardLevelUpInfoList, levelUps);
}

// For these lists null, an empty array and a missing key all read as unset, so a list that is set
// has at least one entry. The two address texts read as "" when null or missing.
TEST_F(CommandRepliesTest, AnEmptyOrNullShopListStaysNull) {
    getMstShop shop;
    ASSERT_TRUE(shop.Parse(Reply(R"({"affiliateUrl":null,"mstShopCoinList":[],"mstShopHeartItemList":null,)"
                                 R"("mstShopGbtItemList":[{"goodsId":2}]})")));
    EXPECT_EQ(shop.affiliateUrl, "");
    EXPECT_EQ(shop.affiliateBannerUrl, "");
    EXPECT_FALSE(shop.mstShopCoinList);
    EXPECT_FALSE(shop.mstShopHeartItemList);
    EXPECT_FALSE(shop.mstShopCardExpUpTicketList);
    ASSERT_TRUE(shop.mstShopGbtItemList);
    EXPECT_EQ(shop.mstShopGbtItemList->size(), 1u);
}

// One reply is parsed under two request types, because the type given to Create decides whether
// canRequestRankingTypeList is read: CurrentNormal skips it, ShowFirst takes it.
TEST_F(CommandRepliesTest, RankingsReadWhatTheRequestAskedFor) {
    const std::string reply =
        R"({"canRequestRankingTypeList":[{"rankingType":100}],"currentNormalRanking":null,)"
        R"("pastNormalRanking":{"top100List":null},"currentSpecialRanking":{"pointType":3},)"
        R"("pastIdolRankingList":null,"pastOnlyIdolRankingList":[]})";
    getGameRanking normal;
    ASSERT_TRUE(normal.Create(getGameRanking::CurrentNormal, 0));
    ASSERT_TRUE(normal.Parse(Reply(reply)));
    EXPECT_FALSE(normal.canRequestRankingTypeList);
    EXPECT_FALSE(normal.currentNormalRanking);
    // A null ranking stays unset, but a ranking object whose top100List is null is still created,
    // with pointType 0 and no list.
    ASSERT_TRUE(normal.pastNormalRanking);
    EXPECT_EQ(normal.pastNormalRanking->pointType, 0);
    EXPECT_FALSE(normal.pastNormalRanking->top100List);
    ASSERT_TRUE(normal.currentSpecialRanking);
    // The reply says 3, yet the special ranking ends up with 1: its point type does not come from
    // this key.
    EXPECT_EQ(normal.currentSpecialRanking->pointType, 1);
    EXPECT_FALSE(normal.pastIdolRankingList);
    // Here an empty array gives a list that is set and empty, while null leaves it unset; the shop
    // lists do not make that distinction.
    ASSERT_TRUE(normal.pastOnlyIdolRankingList);
    EXPECT_TRUE(normal.pastOnlyIdolRankingList->empty());

    getGameRanking first;
    ASSERT_TRUE(first.Create(getGameRanking::ShowFirst, 0));
    ASSERT_TRUE(first.Parse(Reply(reply)));
    ASSERT_TRUE(first.canRequestRankingTypeList);
    EXPECT_EQ((*first.canRequestRankingTypeList)[0].rankingType, 100);
}

TEST_F(CommandRepliesTest, SocialRepliesKeepOnlyWhatApplies) {
    getSnsFriendInviteInfo onlyMessage;
    // The message is kept when there is no inviting friend to show.
    ASSERT_TRUE(onlyMessage.Parse(Reply(R"({"inviteFriend":null,"inviteFriendMsg":"expired"})")));
    EXPECT_FALSE(onlyMessage.inviteFriend);
    EXPECT_EQ(onlyMessage.inviteFriendMsg, "expired");

    searchFriend notFound;
    // The reply carries a result, but isSuccessSearch is false, so the result is dropped.
    ASSERT_TRUE(notFound.Parse(Reply(R"({"isSuccessSearch":false,"searchResult":{"userId":"1"}})")));
    EXPECT_FALSE(notFound.searchResult);
    searchFriend nullResult;
    ASSERT_TRUE(nullResult.Parse(Reply(R"({"isSuccessSearch":true,"searchResult":null})")));
    EXPECT_FALSE(nullResult.searchResult);

    createSnsInviteUrl withoutText;
    // urlMessage must be present, though it may be empty, as the next reply shows.
    EXPECT_FALSE(withoutText.Parse(Reply("{}")));
    createSnsInviteUrl emptyText;
    EXPECT_TRUE(emptyText.Parse(Reply(R"({"urlMessage":""})")));
}

TEST_F(CommandRepliesTest, ATransferWithoutMemberClearsTheFavouriteAndKeepsNoSecret) {
    GameData& game = GameData::Instance();
    // Set beforehand so that the change shows: the reply has no memberId, which reads as 0 and
    // overwrites the 5.
    game._userData->memberId = 5;
    game.deviceKey = "device-key-0001";
    transferGameData transfer;
    ASSERT_TRUE(transfer.Create("Pixel", "a@b.jp", "Secret-Pass-123"));
    ASSERT_TRUE(transfer.Parse(Reply(R"({"userId":904,"encryptUserId":"PUB4"})")));
    EXPECT_EQ(game._userData->memberId, 0);
    // The reply has no device key, and the one held before the transfer is kept.
    EXPECT_EQ(game.deviceKey, "device-key-0001");
    // The password went out in the request and nowhere into the data folder.
    const auto files = Utility::GetFiles(Utility::LocalPath(), "");
    ASSERT_TRUE(files);
    for (const std::string& path : *files) {
        std::ifstream in(path, std::ios::binary);
        // Takes the whole file as raw bytes, so neither line breaks nor binary content can cut the
        // search short.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("Secret-Pass-123"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace morvane::protocol
