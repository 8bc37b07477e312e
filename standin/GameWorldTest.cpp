// The local world's rules, asked directly as the game server asks them: the login road, the state each
// command group changes, refusals, lasting state and a kill in the middle of a command.
#include "standin/GameWorld.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <set>

#include "standin/Fixture.h"
#include "standin/TestFolder.h"
#include "standin/WorldStore.h"

namespace standin {
namespace {

using nlohmann::json;

// Base for the world's tests: one GameWorld over a database file in a test folder, driven by a
// clock the test moves by hand. The fields userId, deviceKey and token are the session that Ask
// puts into its requests, so a test changes who is asking by assigning them. NewPlayer fills them
// in the order the login road needs; Data and Info read the state back through an ordinary
// command, so the checks see what a client would see.
class GameWorldTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a null
    // fixture or world.
    void SetUp() override {
        fixture = Fixture::Load(ZEP52_FIXTURE_FILE);
        ASSERT_TRUE(fixture);
        Reopen();
    }
    // Opens the same file again under the same fixture. The session fields stay as they were, so a
    // test can go on as the same player without a new login. The clock captures this and reads now
    // at each call, so raising now takes effect at once, without reopening.
    void Reopen() {
        // The old world has to go first: a plain assignment would run Open on the right side while
        // the previous world still existed on the same file.
        world.reset();
        world = GameWorld::Open({.fixture = fixture,
                                 .databaseFile = folder.File("world.sqlite"),
                                 .clock = [this] { return now; }});
        ASSERT_TRUE(world);
    }
    // Sends one command with the session fields added and returns the reply as it came, refusals
    // included; callers read resultType or resultCode themselves. Reading a missing key with at()
    // throws, which GoogleTest reports as a failure of that test.
    json Ask(const std::string& command, json keys) {
        json request = {
            {"userId", userId}, {"encryptUserId", "-"}, {"deviceKey", deviceKey}, {"token", token}};
        // Keys given by the caller win over the session fields of the same name, since update
        // overwrites.
        request.update(keys);
        return world->Handle(command, request);
    }
    // A new player, logged in.
    void NewPlayer() {
        // The device key must be stored before createUser is asked, because Ask takes it from the
        // field. During these first two requests userId is still 0 and token is empty for a fresh
        // test.
        deviceKey = Ask("createDeviceKey", {{"clientDeviceKey", "device-1"}}).at("deviceKey");
        const json user = Ask("createUser", {{"playerName", "テスト"}, {"deviceName", "PC"}});
        ASSERT_EQ(user.at("resultType"), 0);
        userId = user.at("userId");
        LogIn();
    }
    void LogIn() {
        const json login =
            Ask("login", {{"clientDeviceKey", "device-1"}, {"contractVerId", 1}, {"privacyPolicyVerId", 1}});
        // An ASSERT leaves only this helper, not the test that called it. After a refused login
        // the token field therefore keeps its earlier value.
        ASSERT_EQ(login.at("resultType"), 0) << login.dump();
        token = login.at("token");
    }
    // Both readers ask the world anew on each call, so a change of now shows in the next reading.
    // They return by value: take what is needed within the same expression or store the result, as
    // a reference into the temporary does not outlive the statement.
    json Data() { return Ask("timeProc", json::object()).at("userData"); }
    json Info() { return Ask("timeProc", json::object()).at("userInfo"); }

    // Members are destroyed in reverse order, so the world goes before the fixture it was given
    // and before the folder object that holds its database file.
    TestFolder folder;
    std::shared_ptr<Fixture> fixture;
    std::unique_ptr<GameWorld> world;
    // Seconds, as the steps in the tests show: 86400 more is the next login day. The fixed start
    // keeps results independent of the machine's clock.
    int64_t now = 1'800'000'000;
    int64_t userId = 0;
    std::string deviceKey, token;
};

TEST_F(GameWorldTest, TheLoginRoadMakesOnePlayerAndListsStaleMasterGroups) {
    NewPlayer();
    // Asked again with the same device, the player stays the one made first.
    EXPECT_EQ(Ask("createUser", {{"playerName", "別名"}, {"deviceName", "PC"}}).at("userId"), userId);
    // Sent without masterVerList, so the client claims to hold nothing and both groups are listed.
    // A test that logs in through Ask must store the new token itself, as LogIn does, or the
    // following commands go out with the earlier one.
    const json login =
        Ask("login", {{"clientDeviceKey", "device-1"}, {"contractVerId", 1}, {"privacyPolicyVerId", 1}});
    ASSERT_EQ(login.at("masterGroupIdList"), json::parse(R"([{"groupId":1},{"groupId":2}])"));
    token = login.at("token");
    const json group =
        Ask("getMasterData", {{"groupId", 1}, {"tableNames", "all"}, {"masterVerList", json::array()}});
    EXPECT_EQ(group.at("masterDataInfo").at("mstIdolMemberList").size(), fixture->Raw("members").size());
    EXPECT_FALSE(group.at("masterDataInfo").contains("mstCyalumeList"));
    // The list from the reply for group 1 goes back unchanged in the next login, which is how a
    // client says what it already holds.
    json versions = group.at("masterVerList");
    // Group 2 still reads as missing, so a client holding these versions asks for group 2 alone.
    const json again = Ask("login", {{"clientDeviceKey", "device-1"},
                                     {"contractVerId", 1},
                                     {"privacyPolicyVerId", 1},
                                     {"masterVerList", versions}});
    EXPECT_EQ(again.at("masterGroupIdList"), json::parse(R"([{"groupId":2}])"));
    token = again.at("token");
    EXPECT_EQ(Data().at("playerName"), "テスト");
    // Three normal decks and two extra decks.
    const json decks = Info().at("userIdolCardDeckList");
    // Checked before the entries are read by position: entry 2 is the last normal deck and entry 3
    // the first extra one, whose id is 101 and not 4.
    ASSERT_EQ(decks.size(), 5u);
    EXPECT_EQ(decks.at(2).at("deckType"), 1);
    EXPECT_EQ(decks.at(3).at("cardDeckId"), 101);
    EXPECT_EQ(decks.at(3).at("deckType"), 2);
}

// Proposals name their slots' cards by serial, and each serial is a card of the reply's list; an extra
// deck gets none, since no card of this world is in its bonus period.
TEST_F(GameWorldTest, AutomaticDecksProposeTheStrongestCardOfEachTier) {
    NewPlayer();
    const json favourite = Data().at("oshiIdolCard");
    const json normal = Ask("getAutoSelectDeckList",
                            {{"setCardDeckId", 2}, {"setCardSerialNo", favourite.at("cardSerialNo")}});
    ASSERT_EQ(normal.at("resultType"), 0) << normal.dump();
    const json& proposals = normal.at("userIdolCardDeckList");
    ASSERT_FALSE(proposals.empty());
    // Gathers the serials of the cards sent along with the proposals, so that each proposal can be
    // checked against its own reply rather than against a second query.
    std::set<int64_t> serials;
    for (const json& card : normal.at("userIdolCardList"))
        serials.insert(card.at("cardSerialNo").get<int64_t>());
    for (const json& proposal : proposals) {
        EXPECT_FALSE(proposal.at("autoSelectDeckName").get<std::string>().empty());
        EXPECT_EQ(proposal.at("cardDeckId"), 2);
        EXPECT_TRUE(serials.count(proposal.at("cardSerialNo").get<int64_t>())) << proposal.dump();
        // A slot may hold 0, a deck without a card of that tier. The proposal's leading
        // cardSerialNo gets no such allowance and has to be one of the listed serials.
        for (const char* slot :
             {"cardSerialNoN", "cardSerialNoR", "cardSerialNoSR", "cardSerialNoUR", "cardSerialNoSEC"}) {
            const int64_t serial = proposal.at(slot);
            EXPECT_TRUE(serial == 0 || serials.count(serial)) << slot;
        }
    }
    // The refusal to propose is not an error: the reply still has its card list, empty, and the
    // button flag is still set.
    const json extra = Ask("getAutoSelectDeckList", {{"setCardDeckId", 101}, {"setCardSerialNo", 0}});
    EXPECT_TRUE(extra.at("userIdolCardList").empty());
    EXPECT_EQ(extra.at("needDispAutoDeckButton"), true);
}

TEST_F(GameWorldTest, RefusesWrongTokensAndMalformedRequests) {
    NewPlayer();
    // Kept aside because the steps below overwrite the session fields with the second player's.
    const std::string mine = token;
    const int64_t me = userId;
    deviceKey = Ask("createDeviceKey", {{"clientDeviceKey", "device-2"}}).at("deviceKey");
    // This request still carries the first player's userId and token; the new device key is what
    // makes it a request for another player. LogIn then needs the new userId in place, so the
    // order matters.
    userId = Ask("createUser", {{"playerName", "二人目"}, {"deviceName", "PC"}}).at("userId");
    LogIn();
    const std::string theirs = token;
    // From here userId is the second player's, so the first token in the loop below is a real one
    // that belongs to someone else.
    const int64_t theirId = userId;
    // Another player's token, a stale one and none are an invalid login.
    for (const std::string& t : {mine, std::string("stale"), std::string()}) {
        token = t;
        EXPECT_EQ(Ask("changeName", {{"playerName", "乗っ取り"}}).at("resultCode"), GameWorld::INVALID_LOGIN);
    }
    token = theirs;
    userId = me;  // their token with my user id
    EXPECT_EQ(Ask("changeName", {{"playerName", "乗っ取り"}}).at("resultCode"), GameWorld::INVALID_LOGIN);

    // Each row breaks one command in its own way: a wrong type, an empty name, a missing key, an
    // id too large for 32 bits (5000000000), a list part that is no number, two paired lists of
    // different length (two types, one id), a flag sent as true where other tests send 1, an
    // incomplete deck or match end, list entries that are not objects, and an unknown command
    // name.
    const struct {
        const char* command;
        json keys;
    } bad[] = {
        {"changeName", {{"playerName", 5}}},
        {"changeName", {{"playerName", ""}}},
        {"changeIcon", json::object()},
        {"changeIcon", {{"iconId", "1"}}},
        {"changeIcon", {{"iconId", 5000000000}}},
        {"resetNewFlg", {{"targetTypes", "1|x"}, {"targetIds", "0|0"}}},
        {"resetNewFlg", {{"targetTypes", "1|2"}, {"targetIds", "0"}}},
        {"receivePresentBox", {{"presentBoxType", 1}, {"isBulk", true}, {"presentSeq", 0}}},
        {"setIdolCardDeck", {{"setCardDeckId", 1}, {"userIdolCardDeckList", {{{"cardDeckId", 1}}}}}},
        {"endSingleGame", {{"gameTransactionId", 1}, {"isRetry", false}}},
        {"getMasterData", {{"groupId", 1}, {"tableNames", "all"}, {"masterVerList", json::array({1})}}},
        {"setIngameItemDeck",
         {{"stampDeckId", 1},
          {"userStampDeckList", json::array({"x"})},
          {"cyalumeDeckId", 1},
          {"userCyalumeDeckList", json::array()}}},
        {"noSuchCommand", json::object()},
    };
    // The checks above left a mismatched pair behind. A valid login is restored so that the
    // refusals below come from the keys and not from the session.
    token = theirs;
    userId = theirId;
    for (const auto& c : bad) {
        // Names the failing row in the output; without it a failure would point to the same two
        // lines whichever row caused it.
        SCOPED_TRACE(std::string(c.command) + " " + c.keys.dump());
        const json reply = Ask(c.command, c.keys);
        EXPECT_EQ(reply.at("resultType"), 1);
        // A refusal carries no player state, so a client cannot take a refused command for a
        // changed account.
        EXPECT_FALSE(reply.contains("userData"));
    }
    // Ask can only build an object, so the case of a request that is an array goes straight to
    // Handle. It must come back as a refusal, not as an exception.
    EXPECT_EQ(world->Handle("login", json::array()).at("resultType"), 1);
}

TEST_F(GameWorldTest, SingleMatchesSpendHeartsPayOnceAndHeartsRecover) {
    NewPlayer();
    // Read before the match, since the later checks are differences from these amounts and hold
    // whatever the fixture grants at the start.
    const int coins = Data().at("coin"), hearts = Data().at("heart");
    const json begin = Ask("beginSingleGame", {{"heartCnt", 2},
                                               {"coinUpTicketId", 1},
                                               {"cardExpUpTicketId", 0},
                                               {"cardDeckId", 1},
                                               {"isRetry", false},
                                               {"issuiryoku", 0},
                                               {"tsumikomiId", 0},
                                               {"seatIndex", 0}});
    ASSERT_EQ(begin.at("resultType"), 0) << begin.dump();
    ASSERT_EQ(begin.at("seatList").size(), 4u);
    EXPECT_EQ(begin.at("seatList").at(0).at("playerId"), 0);
    EXPECT_EQ(begin.at("userData").at("heart"), hearts - 2);
    EXPECT_EQ(begin.at("userInfo").at("userCoinUpTicketList").size(), 0u);  // the one ticket was spent

    // The request is kept in a variable because it is sent three times below, with only isRetry
    // changed. The east seat has the highest score, 40000, and seat 0 is the player's, so this is
    // a first place.
    json end = {{"gameTransactionId", begin.at("gameTransactionId")},
                {"isRetry", false},
                {"tonPoint", 40000},
                {"nanPoint", 30000},
                {"shaPoint", 20000},
                {"peiPoint", 10000},
                {"yakuList", json::array()},
                {"consumeCyalumeList", json::array()}};
    // All the counters are present and 0, so the payout depends on the placing, the hearts and the
    // ticket alone.
    for (const char* k :
         {"kyokuCnt",          "reachAgariCnt",    "tsumoAgariCnt",    "ronAgariCnt",      "agariDoraCnt",
          "agariHanCnt",       "agariJunmeCnt",    "houjuCnt",         "rearchCnt",        "tobiCnt",
          "furoCnt",           "ryukokuCnt",       "maxDoraCnt",       "renchanCnt",       "machihaiCnt",
          "tenpaiCnt",         "manganCnt",        "hanemanCnt",       "baimanCnt",        "sanbaimanCnt",
          "yakumanCnt",        "doubleYakumanCnt", "tripleYakumanCnt", "yonbaiYakumanCnt", "gobaiYakumanCnt",
          "rokubaiYakumanCnt", "kazoeYakumanCnt"})
        end[k] = 0;
    const json first = Ask("endSingleGame", end);
    ASSERT_EQ(first.at("resultType"), 0) << first.dump();
    // First place with two hearts and the coin ticket's 100 % more.
    EXPECT_EQ(first.at("getCoin"), 300 * 2 * 2);
    EXPECT_EQ(first.at("userData").at("coin"), coins + 1200);
    // Without isRetry a second end is refused; with it the earlier result is repeated. The coin
    // balance read afterwards shows that neither of them paid a second time.
    EXPECT_EQ(Ask("endSingleGame", end).at("resultCode"), GameWorld::GAME_ALREADY_ENDED);
    end["isRetry"] = true;  // the same end sent again after a lost reply answers the same result
    EXPECT_EQ(Ask("endSingleGame", end).at("getCoin"), 1200);
    EXPECT_EQ(Data().at("coin"), coins + 1200);
    // The first place earned the world's first-place title, new, once; shown, it carries its count.
    const json titles = first.at("userInfo").at("userSyogoList");
    const auto won =
        std::find_if(titles.begin(), titles.end(), [](const json& t) { return t.at("syogoId") == 2; });
    // Guards the iterator before it is used; a missing title would otherwise be a read past the
    // end of the list.
    ASSERT_NE(won, titles.end()) << titles.dump();
    EXPECT_EQ(won->at("achieveCnt"), 1);
    EXPECT_TRUE(won->at("isNew").get<bool>());
    ASSERT_EQ(Ask("changeSyogo", {{"syogoId", 2}}).at("resultType"), 0);
    EXPECT_EQ(Data().at("syogoId"), 2);
    EXPECT_EQ(Data().at("syogoCnt"), 1);

    // Nine hearts are more than the player has left. The heart count checked next also shows that
    // this refusal took none.
    EXPECT_EQ(Ask("beginSingleGame", {{"heartCnt", 9},
                                      {"coinUpTicketId", 0},
                                      {"cardExpUpTicketId", 0},
                                      {"cardDeckId", 1},
                                      {"isRetry", false},
                                      {"issuiryoku", 0},
                                      {"tsumikomiId", 0},
                                      {"seatIndex", 0}})
                  .at("resultCode"),
              GameWorld::NOT_ENOUGH_HEART);
    // Two hearts were spent, and 600 seconds bring one back. The next 6000 would be enough for ten
    // more at that pace, but only one is missing, so the count stops at its starting value and the
    // time left to the next heart reads 0.
    now += 600;
    EXPECT_EQ(Data().at("heart"), hearts - 1);
    now += 6000;
    EXPECT_EQ(Data().at("heart"), hearts);
    EXPECT_EQ(Data().at("remainSecH"), 0);
}

TEST_F(GameWorldTest, TheIconLinePaysTopazAndTheFavouriteMembersLineRunsOut) {
    NewPlayer();
    // The favourite has to be set before gacha 301 is drawn below, because that line gives cards
    // of this member and refuses another id.
    ASSERT_EQ(Ask("selectOshiMember", {{"memberId", 2}}).at("resultType"), 0);
    const json icons = Ask("gacha", {{"gachaId", 402}, {"memberId", 0}});
    ASSERT_EQ(icons.at("resultType"), 0) << icons.dump();
    EXPECT_EQ(icons.at("prizeType"), 2);
    EXPECT_EQ(icons.at("getKiramekiPt"), 100);
    // The balance equals the amount just paid, so a new player starts with none.
    EXPECT_EQ(icons.at("userData").at("kiramekiPt"), 100);
    EXPECT_EQ(icons.at("omakeList").size(), 1u);  // a ten-draw's heart item
    for (const json& prize : icons.at("winPrizeList")) {
        EXPECT_GE(prize.at("expectationType"), 1);
        EXPECT_LE(prize.at("expectationType"), 3);
    }
    EXPECT_EQ(Ask("getGachaInfo", {{"memberId", 2}}).at("remainCnt"), 3);
    // The world is closed before its file is edited from outside. The store returned by Open is a
    // temporary that ends with the statement, so it is closed again before Reopen.
    world.reset();
    WorldStore::Open(folder.File("world.sqlite"))
        ->Run("UPDATE player SET coin = 100000 WHERE userId = ?1", {userId});
    Reopen();
    // The line starts with three draws for the member, so the remaining count goes 2, 1, 0 as draw
    // goes 0, 1, 2.
    for (int draw = 0; draw < 3; ++draw) {
        const json line = Ask("gacha", {{"gachaId", 301}, {"memberId", 2}});
        ASSERT_EQ(line.at("resultType"), 0) << line.dump();
        // The member is the card id without its last three digits, taken modulo 100: 103203 gives
        // 103 and then member 3, so a favourite of 2 expects ids such as 102306.
        for (const json& prize : line.at("cardLevelUpInfoList"))
            EXPECT_EQ(prize.at("cardId").get<int>() / 1000 % 100, 2);  // the favourite member's cards only
        EXPECT_EQ(Ask("getGachaInfo", {{"memberId", 2}}).at("remainCnt"), 2 - draw);
    }
    // With the count at 0 the same request that was accepted three times is now refused.
    EXPECT_EQ(Ask("gacha", {{"gachaId", 301}, {"memberId", 2}}).at("resultType"), 1);
    // Another member's id on that line is refused.
    EXPECT_EQ(Ask("gacha", {{"gachaId", 301}, {"memberId", 4}}).at("resultType"), 1);
}

TEST_F(GameWorldTest, GachaChargesItsPriceAndPresentsAndFriendsChangeTheOwnedLists) {
    NewPlayer();
    const int coins = Data().at("coin");
    // Taken before the drawing starts. What a draw yields is left to chance, so the later check
    // asks only that this tier's list has not become shorter.
    const size_t cards = Ask("getRarityCardList", {{"rarityType", 1}}).at("userIdolCardList").size();
    const json draw = Ask("gacha", {{"gachaId", 102}, {"memberId", 3}});
    ASSERT_EQ(draw.at("resultType"), 0) << draw.dump();
    EXPECT_EQ(draw.at("winPrizeList").size(), 10u);
    EXPECT_EQ(draw.at("userData").at("coin"), coins - 3000);
    // The same draw again: the starting coins cover one price of 3000 but not two.
    EXPECT_EQ(Ask("gacha", {{"gachaId", 102}, {"memberId", 3}}).at("resultCode"), GameWorld::NOT_ENOUGH_COIN);
    EXPECT_EQ(Ask("gacha", {{"gachaId", 2}, {"memberId", 0}}).at("resultType"),
              0);  // the first free draw, once
    EXPECT_EQ(Ask("gacha", {{"gachaId", 2}, {"memberId", 0}}).at("resultType"), 1);
    EXPECT_GE(Ask("getRarityCardList", {{"rarityType", 1}}).at("userIdolCardList").size(), cards);

    const json box = Ask("getPresentBoxInfo", {{"presentSeq", 0}}).at("userPresentBoxList");
    ASSERT_EQ(box.size(), 7u);  // five welcome presents and the day's two login bonuses
    // Read just before the receipt. The bulk request takes the whole box of type 1 and needs no
    // presentSeq, so 0 is sent; among the presents is one heart item, hence one more.
    const int items = Data().at("heartItemCnt");
    const json received = Ask("receivePresentBox", {{"presentBoxType", 1}, {"isBulk", 1}, {"presentSeq", 0}});
    EXPECT_EQ(received.at("userPresentBoxList").size(), 0u);
    EXPECT_EQ(received.at("userData").at("heartItemCnt"), items + 1);

    const json proposed = Ask("getFriendInfo", {{"type", 4}}).at("userInfo").at("recommendedFriendList");
    ASSERT_FALSE(proposed.empty());
    // Friend lists carry the user id as text, unlike the number createUser returns. The conversion
    // to std::string throws if that ever changes.
    const std::string other = proposed.at(0).at("userId");
    // A new player starts with two friends, one request received and one sent.
    const json info = Ask("getFriendInfo", {{"type", 1}}).at("userInfo");
    EXPECT_EQ(info.at("userFriendList").size(), 2u);
    EXPECT_EQ(info.at("friendPendingList").size(), 1u);
    EXPECT_EQ(info.at("friendApplicationList").size(), 1u);
    // Applying to a proposed player makes the friendship at once, from two friends to three, so a
    // second application has nothing left to do and is refused.
    EXPECT_EQ(Ask("applyFriend", {{"targetUserId", other}}).at("userInfo").at("userFriendList").size(), 3u);
    EXPECT_EQ(Ask("applyFriend", {{"targetUserId", other}}).at("resultType"), 1);
    EXPECT_EQ(Ask("sendFriendHeart", {{"targetUserId", other}, {"type", 1}}).at("resultType"), 0);
    EXPECT_EQ(Ask("checkSendFriendHeart", {{"targetUserId", other}}).at("resultType"), 1);  // once a day
    // Back to the two friends the player started with.
    EXPECT_EQ(Ask("breakFriend", {{"targetUserId", other}}).at("userInfo").at("userFriendList").size(), 2u);
}

TEST_F(GameWorldTest, OnlineGamesAreOpenOnlyWhereAMatchServerHostsThem) {
    NewPlayer();
    const json keys = {{"gameType", 1}, {"matchingType", 1}};
    EXPECT_FALSE(Ask("getMultiOpenInfo", json::object()).at("isOpen"));
    EXPECT_EQ(Ask("getMultiServerInfo", keys).at("resultType"), 1);
    // Reopen cannot be used here, since it opens a world without a match server. The database
    // stays the same, so the session goes on.
    world.reset();
    world = GameWorld::Open({.fixture = fixture,
                             .databaseFile = folder.File("world.sqlite"),
                             .clock = [this] { return now; },
                             .matchHost = "127.0.0.1",
                             .matchPort = 7001});
    EXPECT_TRUE(Ask("getMultiOpenInfo", json::object()).at("isOpen"));
    const json server = Ask("getMultiServerInfo", keys);
    EXPECT_EQ(server.at("serverIp"), "127.0.0.1");
    EXPECT_EQ(server.at("serverPortNo"), 7001);
    EXPECT_GT(server.at("authKey"), 0);
    // A match host alone opens game type 1. Type 2 stays refused until oldMaidOnline is set as
    // well, which the next world does.
    EXPECT_EQ(Ask("getMultiServerInfo", {{"gameType", 2}, {"matchingType", 1}}).at("resultType"), 1);

    // Where it hosts Old Maid too, the match server is told who asked for which game.
    std::vector<std::pair<int64_t, int>> entries;
    std::string publicId, name;
    world.reset();
    world = GameWorld::Open({.fixture = fixture,
                             .databaseFile = folder.File("world.sqlite"),
                             .clock = [this] { return now; },
                             .matchHost = "127.0.0.1",
                             .matchPort = 7001,
                             .oldMaidOnline = true,
                             .onOnlineEntry =
                                 [&](const OnlineEntry& entry) {
                                     entries.emplace_back(entry.userId, entry.gameType);
                                     publicId = entry.encryptUserId;
                                     name = entry.playerName;
                                 }});
    EXPECT_EQ(Ask("getMultiServerInfo", {{"gameType", 2}, {"matchingType", 1}}).at("serverPortNo"), 7001);
    // Compares the whole list, so a second report for the same request would fail as well as a
    // wrong id or game type.
    EXPECT_EQ(entries, (std::vector<std::pair<int64_t, int>>{{userId, 2}}));
    EXPECT_FALSE(publicId.empty());
    EXPECT_EQ(name, Data().at("playerName"));
}

TEST_F(GameWorldTest, StateLastsAcrossARestart) {
    NewPlayer();
    ASSERT_EQ(Ask("changeName", {{"playerName", "残る名前"}}).at("resultType"), 0);
    // No login follows, so the next reading is accepted only if the session was stored in the file
    // along with the name.
    Reopen();
    EXPECT_EQ(Data().at("playerName"), "残る名前");  // the token lasts too
}

TEST_F(GameWorldTest, AKillInTheMiddleOfACommandLosesOnlyThatCommand) {
    NewPlayer();
    // Closed before the fork, as SQLite does not allow an open connection to be carried into a
    // child process. The child opens its own.
    world.reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A command that never ends: its first change is written to the journal, then the process dies.
        auto store = WorldStore::Open(folder.File("world.sqlite"));
        // The transaction object must stay alive up to the kill. It is never committed, so the two
        // changes below must not be visible to anyone who opens the file later.
        auto tx = store->Begin();
        store->Run("UPDATE player SET coin = 0 WHERE userId = ?1", {userId});
        store->Run("DELETE FROM card WHERE userId = ?1", {userId});
        // SIGKILL cannot be caught, so no destructor runs and nothing is rolled back by the dying
        // process; undoing the changes is left to the next opening of the file. The _exit below
        // keeps the child from running on into the parent's checks.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    // Waits for the child's death before the file is opened again, so that Reopen does not compete
    // with it for the database lock.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Reopen();
    EXPECT_EQ(Data().at("coin"), fixture->Rule("startCoin"));
    const std::vector<int> start = fixture->StartCards();
    // The start cards may name a card more than once, while holdCardList has one entry per
    // different card. Putting them into a set first makes the two sizes comparable.
    EXPECT_EQ(Info().at("holdCardList").size(), std::set<int>(start.begin(), start.end()).size());
    // Closed so that the check below runs on a file no world is using, after the recovery and the
    // reads above.
    world.reset();
    auto store = WorldStore::Open(folder.File("world.sqlite"));
    ASSERT_TRUE(store);
    auto check = store->Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.Text(0), "ok");
    EXPECT_EQ(store->SchemaVersion(), WorldStore::kSchemaVersion);
}

// Tests the store alone, without a world. The inner blocks close each store before the file is
// opened again, so each opening starts from what is on disk. Open answers a file it cannot use
// with a null pointer.
TEST(WorldStore, CreatesTheSchemaOnceAndRefusesANewerOne) {
    TestFolder folder;
    const std::string file = folder.File("world.sqlite");
    {
        auto store = WorldStore::Open(file);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->SchemaVersion(), WorldStore::kSchemaVersion);
        // A marker row: if the second opening created the schema afresh, the count below would be
        // 0.
        EXPECT_TRUE(store->Run("INSERT INTO device (deviceKey, clientDeviceKey) VALUES ('k', 'c')"));
    }
    {
        auto store = WorldStore::Open(file);  // opened again: migrated already, nothing lost
        ASSERT_TRUE(store);
        EXPECT_EQ(store->QueryInt("SELECT COUNT(*) FROM device"), 1);
        // SQLite keeps user_version in the database file itself, so the value outlives this
        // connection and the next opening finds a version above its own.
        EXPECT_TRUE(store->Run("PRAGMA user_version = 99"));
    }
    EXPECT_FALSE(WorldStore::Open(file));  // written by a newer build
    // Text of a plausible size without SQLite's header. The store must refuse it rather than start
    // a new database in its place.
    folder.Write("not-a-database", std::string(4096, 'x'));
    EXPECT_FALSE(WorldStore::Open(folder.File("not-a-database")));
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

// Works on the start cards alone: no draw or match comes before the checks, so the counts follow
// from the fixture.
TEST_F(GameWorldTest, TheCollectionCountsEachMembersCardsAndListsTheTiersAndTheArchive) {
    NewPlayer();
    const json summary = Ask("getCollectionInfoList", json::object());
    ASSERT_EQ(summary.at("resultType"), 0) << summary.dump();
    // Every current member has a row; the graduate's cards count in the archive.
    const json& rows = summary.at("userCollectionList");
    ASSERT_EQ(rows.size(), fixture->Raw("members").size() - 1);
    const json& first = rows.at(0);
    EXPECT_EQ(first.at("memberId"), 1);
    EXPECT_EQ(first.at("mstCardCnt"), 13);
    int owned = 0;
    // The list splits the owned cards into groups; their sum is the member's total, 11 here,
    // against 13 cards that exist for the member.
    for (const json& count : first.at("userCardCntList")) owned += count.at("userCardCnt").get<int>();
    EXPECT_EQ(owned, 11);
    EXPECT_TRUE(first.at("isNew"));
    EXPECT_EQ(summary.at("archiveCardCnt"), 3);

    // A member's list holds every card of the member, those not owned as serial number 0.
    const json member = Ask("getIdolCardList", {{"memberId", 2}}).at("userIdolCardList");
    ASSERT_EQ(member.size(), 14u);  // 13 cards, one of them owned twice
    // Nine of the 13 cards are not owned, which leaves four different ones, one of them twice: 9 +
    // 4 + 1 gives the 14 entries.
    int notOwned = 0;
    for (const json& card : member) notOwned += card.at("cardSerialNo") == 0;
    EXPECT_EQ(notOwned, 9);
    // Member 0 asks for the archive, the same three cards as archiveCardCnt.
    EXPECT_EQ(Ask("getIdolCardList", {{"memberId", 0}}).at("userIdolCardList").size(), 3u);
    // A tier is its odd rarity and the one above; 0 every current member's card.
    const json tier = Ask("getRarityCardList", {{"rarityType", 5}}).at("userIdolCardList");
    EXPECT_FALSE(tier.empty());
    for (const json& card : tier) {
        // The last two digits of a card id are its rarity: 103203 has rarity 3. Tier 5 therefore
        // accepts ids ending in 05 and 06.
        const int rarity = card.at("cardId").get<int>() % 100;
        EXPECT_TRUE(rarity == 5 || rarity == 6) << card.dump();
        EXPECT_NE(card.at("memberId"), 7);
    }
    // StartCards counts a repeated card each time and so does this list; the difference of 3 is
    // the archive, which tier 0 leaves out.
    EXPECT_EQ(Ask("getRarityCardList", {{"rarityType", 0}}).at("userIdolCardList").size(),
              fixture->StartCards().size() - 3);

    // The favourite card of the deck put in use becomes the player's, with its member.
    const json cards = Ask("getIdolCardList", {{"memberId", 3}}).at("userIdolCardList");
    int64_t serial = 0;
    // Looks up the serial by card id, because the deck is set with serials and these are given out
    // by the world. If the card is not owned the serial stays 0, which the check after the loop
    // catches.
    for (const json& card : cards) {
        if (card.at("cardId") == 103203) serial = card.at("cardSerialNo");
    }
    ASSERT_NE(serial, 0);
    // The extra pair of braces makes the deck list an array with one object; with one pair fewer
    // the keys would no longer sit inside a list. The same serial fills the favourite and the R
    // slot, as the card has rarity 3.
    const json set = Ask("setIdolCardDeck", {{"setCardDeckId", 2},
                                             {"userIdolCardDeckList",
                                              {{{"cardDeckId", 2},
                                                {"cardSerialNo", serial},
                                                {"cardSerialNoN", 0},
                                                {"cardSerialNoR", serial},
                                                {"cardSerialNoSR", 0},
                                                {"cardSerialNoUR", 0},
                                                {"cardSerialNoSEC", 0}}}}});
    ASSERT_EQ(set.at("resultType"), 0) << set.dump();
    // No other command was sent, so setting the deck is what switched the deck in use, the member
    // and the favourite card.
    EXPECT_EQ(Data().at("cardDeckId"), 2);
    EXPECT_EQ(Data().at("memberId"), 3);
    EXPECT_EQ(Data().at("oshiIdolCard").at("cardSerialNo"), serial);
}

// The bingo card: the start numbers complete one line, whose reward is granted and listed at the first
// look only; every single match draws one number the player lacks, and a line it completes pays at once
// and is listed, with its cells new, at the next look.
TEST_F(GameWorldTest, BingoNumbersComeFromMatchesAndEachLinePaysOnceAndIsListedOnce) {
    NewPlayer();
    // A look is not a plain read: it clears the new marks and the reward list it has just
    // returned. Every call therefore has to be counted in, and its result kept if it is needed
    // twice.
    const auto look = [&] { return Ask("getMultiBasicEventInfo", {{"eventType", 10}}).at("bingoInfo"); };
    json info = look();
    // Five rows of five without the centre. Rows 0 and 1 take entries 0 to 9, so row 2 has just
    // four entries, from 10 on.
    ASSERT_EQ(info.at("bingoCardList").size(), 24u);
    EXPECT_FALSE(info.contains("card"));
    EXPECT_EQ(info.at("numberCnt"), 9);
    EXPECT_EQ(info.at("bingoCnt"), 1);
    ASSERT_EQ(info.at("rewardList").size(), 1u);
    EXPECT_EQ(info.at("rewardList").at(0).at("bingoCnt"), 1);
    // Row 2 (entries 10, 11, 12, 13) is the completed line, new at the first look.
    for (int entry : {10, 11, 12, 13}) {
        EXPECT_EQ(info.at("bingoCardList").at(entry).at("bingoDispType"), 2) << entry;
        EXPECT_TRUE(info.at("bingoCardList").at(entry).at("isNew")) << entry;
    }
    EXPECT_EQ(info.at("bingoCardList").at(0).at("bingoDispType"), 1);
    EXPECT_EQ(info.at("bingoCardList").at(1).at("bingoDispType"), 0);
    info = look();
    EXPECT_TRUE(info.at("rewardList").empty());
    for (const json& cell : info.at("bingoCardList")) EXPECT_FALSE(cell.at("isNew"));

    // Read after the first look, so the reward of the start line is already in it and the
    // difference at the end belongs to the later lines.
    const int items = Data().at("heartItemCnt");
    int lines = 1;
    // The numbers drawn are random, so the loop plays until a second line is complete, with 60
    // matches as the limit that keeps a failure from running on.
    for (int match = 0; match < 60 && lines < 2; ++match) {
        now += 600;  // a heart back for every match
        const json begin = Ask("beginSingleOldMaid", {{"heartCnt", 1},
                                                      {"coinUpTicketId", 0},
                                                      {"cardExpUpTicketId", 0},
                                                      {"cardDeckId", 1},
                                                      {"isRetry", false},
                                                      {"issuiryoku", 0},
                                                      {"tsumikomiId", 0},
                                                      {"seatIndex", 0}});
        ASSERT_EQ(begin.at("resultType"), 0) << begin.dump();
        const json end = Ask("endSingleOldMaid", {{"gameTransactionId", begin.at("gameTransactionId")},
                                                  {"isRetry", false},
                                                  {"seatRankingList", {{{"ranking", 1}}}}});
        ASSERT_EQ(end.at("resultType"), 0) << end.dump();
        info = look();
        // Nine at the start and one more per match: after the first, where match is 0, there are
        // 10. The set below has the same size only if no number was drawn twice.
        EXPECT_EQ(info.at("numberCnt"), 10 + match);
        std::set<int> numbers;
        for (const json& n : info.at("numberList")) numbers.insert(n.at("number").get<int>());
        EXPECT_EQ(numbers.size(), static_cast<size_t>(10 + match));
        // One number can finish a row, a column and a diagonal together. Going from 1 line to 4
        // gives clamp(4) - clamp(1) = 3 - 1 = 2 rewards, for the counts 2 and 3, since 4 has none.
        const int reached = info.at("bingoCnt");
        // One reward per line count reached; the fixture rewards the counts 1, 2, 3, 5 and 12.
        EXPECT_EQ(info.at("rewardList").size(),
                  static_cast<size_t>(std::clamp(reached, 1, 3) - std::clamp(lines, 1, 3)))
            << "match " << match;
        lines = reached;
    }
    ASSERT_GE(lines, 2);
    EXPECT_EQ(Data().at("heartItemCnt"), items + 2);
}

// A day's first login lists the calendar and the campaign with that day received now, and puts both
// rewards into the box; a later login the same day lists nothing new. Received presents leave the box
// and its counter, a card arrives with its level and a first title asks for the new-title notice.
TEST_F(GameWorldTest, LoginBonusesAndPresentsFollowTheDaysAndTheReceipts) {
    // Does the steps of NewPlayer by hand, because the reply to the very first login is what is
    // being tested and LogIn would discard it.
    deviceKey = Ask("createDeviceKey", {{"clientDeviceKey", "device-1"}}).at("deviceKey");
    const json user = Ask("createUser", {{"playerName", "テスト"}, {"deviceName", "PC"}});
    userId = user.at("userId");
    // A second answer to the same device (a lost reply) brings no second set of welcome presents.
    Ask("createUser", {{"playerName", "テスト"}, {"deviceName", "PC"}});
    // Stores the token on every call, as later commands need the current one, and hands back the
    // whole reply for the checks.
    const auto login = [&] {
        const json reply =
            Ask("login", {{"clientDeviceKey", "device-1"}, {"contractVerId", 1}, {"privacyPolicyVerId", 1}});
        token = reply.at("token");
        return reply;
    };
    // Reduces a calendar to its day states for comparison: 0 is a day still to come, 1 one
    // received earlier and 2 the one received with this login.
    const auto loginTypes = [](const json& days) {
        std::vector<int> types;
        for (const json& day : days) types.push_back(day.at("loginType"));
        return types;
    };
    json first = login();
    EXPECT_EQ(first.value("needDispLoginBonus", false), true);
    EXPECT_EQ(first.value("needDispSpecialLoginBonus", false), true);
    EXPECT_EQ(loginTypes(first.at("userInfo").at("userLoginBonusList")),
              (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(loginTypes(first.at("userInfo").at("userSpecialLoginBonusList").at(0).at("bonusList")),
              (std::vector<int>{2, 0, 0, 0, 0}));
    // On a repeated login the flag is missing altogether, not false, which is why the checks above
    // read it with a default.
    EXPECT_FALSE(login().contains("needDispLoginBonus"));
    // One day on, so the day marked 2 becomes 1 and the next one takes the 2.
    now += 86400;
    json second = login();
    EXPECT_EQ(loginTypes(second.at("userInfo").at("userLoginBonusList")),
              (std::vector<int>{1, 2, 0, 0, 0, 0, 0}));

    const auto badge = [&](int type) {
        // Kept in a variable on purpose: before C++23 a loop directly over Info().at(...) would
        // walk through a temporary that is already destroyed.
        const json info = Info();
        for (const json& b : info.at("userIconBudgeList"))
            if (b.at("budgeType") == type) return b.at("dispCnt").get<int>();
        // Tells a counter that is not listed at all from one that is listed with 0.
        return -1;
    };
    json box = Ask("getPresentBoxInfo", {{"presentSeq", 0}});
    // Five welcome presents and two login bonuses on each of two days.
    ASSERT_EQ(box.at("userPresentBoxList").size(), 9u);
    EXPECT_EQ(box.at("userFriendPresentBoxList").size(), 1u);
    // The counters follow the two boxes read above: type 1 the nine ordinary presents, type 7 the
    // single one from a friend.
    EXPECT_EQ(badge(1), 9);
    EXPECT_EQ(badge(7), 1);
    // The serials are given out by the world, so the two presents are found by reward type, 5 for
    // the card and 8 for the title. Each is then received singly, to see its effect apart from the
    // other's.
    int64_t cardSeq = 0, titleSeq = 0;
    for (const json& p : box.at("userPresentBoxList")) {
        if (p.at("rewardType") == 5) cardSeq = p.at("presentSeq");
        if (p.at("rewardType") == 8) titleSeq = p.at("presentSeq");
    }
    const json card =
        Ask("receivePresentBox", {{"presentBoxType", 1}, {"isBulk", 0}, {"presentSeq", cardSeq}});
    // Must be an ASSERT: indexing a const json array past its end with [0] is undefined, unlike
    // at().
    ASSERT_EQ(card.at("cardLevelUpInfoList").size(), 1u) << card.dump();
    EXPECT_EQ(card.at("cardLevelUpInfoList")[0].at("cardId"), 103307);
    EXPECT_EQ(card.at("cardLevelUpInfoList")[0].at("cardLevelUpList")[0].at("level"), 1);
    EXPECT_FALSE(card.at("isDispSyogoDialog"));
    EXPECT_EQ(card.at("userPresentBoxList").size(), 8u);
    EXPECT_EQ(badge(1), 8);
    // The same present again is gone.
    EXPECT_EQ(Ask("receivePresentBox", {{"presentBoxType", 1}, {"isBulk", 0}, {"presentSeq", cardSeq}})
                  .at("resultCode"),
              GameWorld::NOT_FOUND);
    // The counterpart of the card: the title raises the notice and lists no card, where the card
    // did the opposite.
    const json title =
        Ask("receivePresentBox", {{"presentBoxType", 1}, {"isBulk", 0}, {"presentSeq", titleSeq}});
    EXPECT_TRUE(title.at("isDispSyogoDialog"));
    EXPECT_TRUE(title.at("cardLevelUpInfoList").empty());
}

// High and low: the first call of a streak stakes chips and later ones none; a card above 7 wins a high
// call, below 7 a low one; each win doubles the winnings, which a payback adds to the chips and a loss
// takes; the tenth straight win ends the streak and pays.
TEST_F(GameWorldTest, HighAndLowStakesOnceDoublesTheWinningsAndPaysThemBack) {
    NewPlayer();
    const auto info = [&] { return Ask("getMultiBasicEventInfo", {{"eventType", 9}}).at("highLowInfo"); };
    // Returns the raw reply, as both accepted and refused calls are checked through it.
    const auto call = [&](int bet, int select) {
        return Ask("selectHighLow", {{"betCnt", bet}, {"selectType", select}});
    };
    json record = info();
    // The test keeps its own account of chips, streak and stake and compares it with the world's
    // after each round. The cards are random, so the expected values have to be worked out from
    // the card each reply shows.
    int chips = record.at("chipCnt"), streak = 0, stake = 0;
    EXPECT_EQ(chips, 150);
    EXPECT_EQ(record.at("consecutiveWinCnt"), 0);
    // No stake at the start of a streak, one chip more than the 150 held, and a choice that is
    // neither 1 (high) nor 2 (low).
    for (const auto& [bet, select] : std::vector<std::pair<int, int>>{{0, 1}, {151, 1}, {10, 3}})
        EXPECT_EQ(call(bet, select).at("resultCode"), GameWorld::BAD_REQUEST) << bet << " " << select;
    EXPECT_EQ(Ask("payBackHighLow", json::object()).at("resultType"), 1);  // nothing to pay back

    int wins = 0, losses = 0, paybacks = 0;
    for (int round = 0; round < 60; ++round) {
        const int select = round % 3 == 0 ? 2 : 1;
        // Ends the run early when the chips no longer cover a stake of 5 and no winnings are open.
        if (streak == 0 && chips < 5) break;
        if (streak > 0) {
            // The refusal must leave the streak untouched, since the proper call right after it
            // continues with the same account.
            EXPECT_EQ(call(5, select).at("resultCode"), GameWorld::BAD_REQUEST) << "a stake mid-streak";
        }
        const int bet = streak == 0 ? 5 : 0;
        const json reply = call(bet, select);
        ASSERT_EQ(reply.at("resultType"), 0) << reply.dump();
        // The id is the suit times 100 plus the rank, so 413 is suit 4, rank 13.
        const int card = reply.at("resultCardId"), suit = card / 100, rank = card % 100;
        ASSERT_TRUE(suit >= 1 && suit <= 4 && rank >= 1 && rank <= 13) << card;
        // Both comparisons are strict, so a 7 loses whichever way was called.
        const bool won = select == 1 ? rank > 7 : rank < 7;
        EXPECT_EQ(reply.at("isSuccess"), won) << card;
        // The stake leaves the chips with the first call, won or lost. It is remembered because
        // the winnings of the whole streak are computed from it.
        if (bet > 0) {
            chips -= bet;
            stake = bet;
        }
        if (won) {
            ++wins;
            if (++streak == 10) {
                chips += stake << streak;
                streak = 0;
            }
        } else {
            ++losses;
            streak = 0;
        }
        record = reply.at("highLowInfo");
        EXPECT_EQ(record.at("chipCnt"), chips) << round;
        EXPECT_EQ(record.at("consecutiveWinCnt"), streak) << round;
        // The winnings are the stake doubled once per win: 5 gives 10 after one win and 20 after
        // two. After a loss there is nothing to pay back.
        EXPECT_EQ(record.at("payBackCnt"), streak > 0 ? stake << streak : 0) << round;
        // Paying back at two wins adds 5 << 2 = 20 chips, a gain of 15 on the stake, and the next
        // round begins a new streak with a new stake.
        if (streak == 2) {
            record = Ask("payBackHighLow", json::object()).at("highLowInfo");
            chips += stake << streak;
            streak = 0;
            ++paybacks;
            EXPECT_EQ(record.at("chipCnt"), chips);
            EXPECT_EQ(record.at("payBackCnt"), 0);
        }
    }
    // The account could match without each case having come up, so the run also has to contain a
    // win, a loss and a payback.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(paybacks, 0);
    EXPECT_EQ(info().at("chipCnt"), chips);
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

TEST_F(GameWorldTest, TheRouletteDrawsOnTheNamedBetsWheelTakesTheChipsAndHandsOutThePrize) {
    NewPlayer();
    const json info = Ask("getMultiBasicEventInfo", {{"eventType", 11}}).at("rouletteInfo");
    ASSERT_EQ(info.at("chipCnt"), 10);
    ASSERT_EQ(info.at("betRewardList").size(), 3u);
    EXPECT_EQ(Ask("playRoulette", {{"betCnt", 2}}).at("resultCode"),
              GameWorld::BAD_REQUEST);  // no such wheel
    // The wheel for a bet of 1 is the first in the list. It is copied once, so the ten spins are
    // all compared with the wheel shown before the first.
    const json wheel = info.at("betRewardList").at(0).at("rewardList");
    for (int chips = 10; chips > 0; --chips) {
        // Taken anew for each spin, so that the differences below belong to that spin alone.
        const json before = Data();
        const json spin = Ask("playRoulette", {{"betCnt", 1}});
        ASSERT_EQ(spin.at("resultType"), 0) << spin.dump();
        EXPECT_EQ(spin.at("rouletteInfo").at("chipCnt"), chips - 1);
        // The reply is matched by reward type and count together, so a prize with a known type but
        // a count that is not on the wheel is caught.
        const auto drawn = std::find_if(wheel.begin(), wheel.end(), [&](const json& r) {
            return r.at("rewardType") == spin.at("rewardType") && r.at("rewardCnt") == spin.at("rewardCnt");
        });
        ASSERT_NE(drawn, wheel.end()) << spin.dump();
        // Pairs a reward type with the balance it raises. For the balances that were not drawn the
        // gain is 0, so the loop also proves that a prize goes to no other one.
        const std::pair<int, const char*> balances[] = {{1, "heartItemCnt"}, {2, "coin"}, {25, "kiramekiPt"}};
        for (auto [type, key] : balances) {
            const int gained = spin.at("rewardType") == type ? spin.at("rewardCnt").get<int>() : 0;
            EXPECT_EQ(spin.at("userData").at(key), before.at(key).get<int>() + gained) << key;
        }
    }
    // The tenth spin took the last chip; the refused one leaves the count at 0 and not below.
    EXPECT_EQ(Ask("playRoulette", {{"betCnt", 1}}).at("resultCode"), GameWorld::NOT_ENOUGH_CHIP);
    EXPECT_EQ(Ask("getMultiBasicEventInfo", {{"eventType", 11}}).at("rouletteInfo").at("chipCnt"), 0);
}

}  // namespace
}  // namespace standin

namespace standin {
namespace {

// Adds the steps for events that advance with finished matches, on top of the same world, clock
// and session.
class GameWorldEventsTest : public GameWorldTest {
protected:
    // One single mahjong match with one heart, placed first; the hearts recover meanwhile.
    void PlayFirstPlace() {
        now += 3600;
        const json begin = Ask("beginSingleGame", {{"heartCnt", 1},
                                                   {"coinUpTicketId", 0},
                                                   {"cardExpUpTicketId", 0},
                                                   {"cardDeckId", 1},
                                                   {"isRetry", false},
                                                   {"issuiryoku", 0},
                                                   {"tsumikomiId", 0},
                                                   {"seatIndex", 0}});
        ASSERT_EQ(begin.at("resultType"), 0) << begin.dump();
        json end = {{"gameTransactionId", begin.at("gameTransactionId")},
                    {"isRetry", false},
                    {"tonPoint", 40000},
                    {"nanPoint", 30000},
                    {"shaPoint", 20000},
                    {"peiPoint", 10000},
                    {"yakuList", json::array()},
                    {"consumeCyalumeList", json::array()}};
        for (const char* k : {"kyokuCnt",        "reachAgariCnt",     "tsumoAgariCnt",    "ronAgariCnt",
                              "agariDoraCnt",    "agariHanCnt",       "agariJunmeCnt",    "houjuCnt",
                              "rearchCnt",       "tobiCnt",           "furoCnt",          "ryukokuCnt",
                              "maxDoraCnt",      "renchanCnt",        "machihaiCnt",      "tenpaiCnt",
                              "manganCnt",       "hanemanCnt",        "baimanCnt",        "sanbaimanCnt",
                              "yakumanCnt",      "doubleYakumanCnt",  "tripleYakumanCnt", "yonbaiYakumanCnt",
                              "gobaiYakumanCnt", "rokubaiYakumanCnt", "kazoeYakumanCnt"})
            end[k] = 0;
        const json result = Ask("endSingleGame", end);
        ASSERT_EQ(result.at("resultType"), 0) << result.dump();
    }
    // Looking changes the state: the new marks are reported once, and a look after a completed
    // sheet was shown moves on to the next. Store the result instead of calling it twice.
    json Look() { return Ask("getMultiBasicEventInfo", {{"eventType", 12}}).at("jigsawPuzzleInfo"); }
    // Counts the pieces marked as new; get<bool> yields 0 or 1 for the sum.
    static int Fresh(const json& info) {
        int n = 0;
        for (const json& piece : info.at("pieceList")) n += piece.at("isNew").get<bool>();
        return n;
    }
};

TEST_F(GameWorldEventsTest, AFinishedMatchPaysRouletteChipsByPlacing) {
    NewPlayer();
    // The ASSERT checks inside the helper end only the helper. This wrapper carries a failure over
    // to the test, which would otherwise go on with a match that was not finished.
    ASSERT_NO_FATAL_FAILURE(PlayFirstPlace());
    // The ten chips of a new player and three for the first place.
    EXPECT_EQ(Ask("getMultiBasicEventInfo", {{"eventType", 11}}).at("rouletteInfo").at("chipCnt"), 13);
}

TEST_F(GameWorldEventsTest, TheJigsawReportsNewPiecesOnceAndMovesToTheNextSheetAfterTheCompletionWasSeen) {
    NewPlayer();
    // The first look finds eight pieces waiting, new once.
    json info = Look();
    EXPECT_EQ(info.at("holdCnt"), 8);
    EXPECT_EQ(Fresh(info), 8);
    EXPECT_EQ(info.at("maxCnt"), 30);
    EXPECT_EQ(info.at("sheetCnt"), 1);
    EXPECT_EQ(info.at("maxSheetCnt"), 3);
    EXPECT_EQ(info.at("cardId"), 101308);
    EXPECT_EQ(info.at("completeType"), 0);
    EXPECT_TRUE(info.at("rewardList").empty());
    EXPECT_EQ(Fresh(Look()), 0);

    // First places hand out four pieces each; a look reports them and the rewards they reached, which
    // were granted at once: the coins of the tenth piece, the heart items of the twentieth, the card.
    const int heartItems = Data().at("heartItemCnt");
    std::vector<int> reached;
    // The count runs 8, 12, 16, 20, 24, 28, 30, so six matches complete the sheet. The limit of
    // ten stops the loop if pieces ever fail to arrive.
    for (int matches = 0; info.at("holdCnt") < 30; ++matches) {
        ASSERT_LT(matches, 10);
        // Copied as a number before info is replaced by the next look.
        const int held = info.at("holdCnt");
        ASSERT_NO_FATAL_FAILURE(PlayFirstPlace());
        info = Look();
        const int count = info.at("holdCnt");
        // The last match adds two pieces instead of four, from 28 to 30. The new marks must agree
        // with that smaller number.
        EXPECT_EQ(count, std::min(30, held + 4));
        EXPECT_EQ(Fresh(info), count - held);
        for (const json& reward : info.at("rewardList")) reached.push_back(reward.at("pieceCnt"));
        EXPECT_EQ(info.at("completeType"), count == 30 ? 1 : 0);
    }
    // The rewards come in at the looks that found 12, 20 and 30 pieces, each one time and in this
    // order; a reward listed twice would lengthen the list.
    EXPECT_EQ(reached, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(Data().at("heartItemCnt"), heartItems + 2);
    std::set<int> numbers;
    for (const json& piece : info.at("pieceList")) numbers.insert(piece.at("number").get<int>());
    // Thirty different numbers, so no piece was handed out twice to reach the count.
    EXPECT_EQ(numbers.size(), 30u);
    // The look after the one that showed the completion starts the second sheet.
    info = Look();
    EXPECT_EQ(info.at("sheetCnt"), 2);
    // The two pieces left over from the last match are not carried into the new sheet, which
    // starts empty with a card of its own.
    EXPECT_EQ(info.at("holdCnt"), 0);
    EXPECT_EQ(info.at("cardId"), 102306);
}

}  // namespace
}  // namespace standin
