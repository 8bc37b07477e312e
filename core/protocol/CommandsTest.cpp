// Every command of the account, single-play, match entry, card, gacha and social catalogues through the
// client facade against the stand-in game server: the request text exactly as the server deciphered
// it, and what the command read from the server's reply.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/protocol/ClientTestWorld.h"
#include "core/protocol/beginSingleGame.h"
#include "core/protocol/beginSingleOldMaid.h"
#include "core/protocol/createSnsInviteUrl.h"
#include "core/protocol/gacha.h"
#include "core/protocol/getAutoSelectDeckList.h"
#include "core/protocol/getCollectionInfoList.h"
#include "core/protocol/getExchangeInfo.h"
#include "core/protocol/getGachaInfo.h"
#include "core/protocol/getGameRanking.h"
#include "core/protocol/getIdolCardList.h"
#include "core/protocol/getMissionInfo.h"
#include "core/protocol/getMstEventNotice.h"
#include "core/protocol/getMstNotice.h"
#include "core/protocol/getMstShop.h"
#include "core/protocol/getMultiBasicEventInfo.h"
#include "core/protocol/getMultiOpenInfo.h"
#include "core/protocol/getMultiServerInfo.h"
#include "core/protocol/getPresentBoxInfo.h"
#include "core/protocol/getRarityCardList.h"
#include "core/protocol/getSnsFriendInviteInfo.h"
#include "core/protocol/payBackHighLow.h"
#include "core/protocol/playRoulette.h"
#include "core/protocol/receivePresentBox.h"
#include "core/protocol/registerAppleAccount.h"
#include "core/protocol/searchFriend.h"
#include "core/protocol/selectHighLow.h"
#include "core/protocol/setJigsawPuzzleMember.h"
#include "core/protocol/useGbtItem.h"
#include "core/protocol/useGpItem.h"
#include "data/userCyalumeDeckList.h"
#include "data/userIdolCardDeckList.h"
#include "data/userStampDeckList.h"
#include "mahjong/match/state/Record.h"

namespace morvane::protocol {
namespace {

using morvane::testing::Calls;
using morvane::testing::Sent;

// The envelope of a client whose GameData was just cleared: no user, device key or token. Like the
// one below it stops before the closing brace, because Run appends a row's own keys and then the
// brace.
constexpr char kFreshEnvelope[] =
    R"({"userId":0,"encryptUserId":"-","deviceKey":"","token":"","appVer":"1.0.0","osType":2,"osVer":@osVer,)"
    R"("masterVerList":[])";
// Holds the values that LogIn sets, so the two must change together. encryptUserId is still "-"
// since LogIn leaves it alone.
constexpr char kLoggedInEnvelope[] =
    R"({"userId":77,"encryptUserId":"-","deviceKey":"device-key-0001","token":"token-0001","appVer":"1.0.0",)"
    R"("osType":2,"osVer":@osVer,"masterVerList":[])";

// A check of what a command of type T read from its reply.
template <class T>
std::function<void(const Protocol&)> Reads(std::function<void(const T&)> check) {
    // Turns a check on a concrete command into one that takes the base class, so rows for
    // different commands fit one table. The check is captured by value because the returned
    // function outlives this call.
    return [check](const Protocol& protocol) {
        // A reply object of another type gives null, and the assertion then leaves the lambda
        // before the check could use it.
        const T* command = dynamic_cast<const T*>(&protocol);
        ASSERT_NE(command, nullptr) << protocol.name();
        check(*command);
    };
}

// Four seats of a begin reply; the first is the player's own.
std::string FourSeats(const std::string& extraOfFirst) {
    // Returns a fragment without outer braces, to be placed among a reply's other keys. The own
    // seat has id 0 and the others 1001, 1002 and 1003. With an empty argument no comma is added,
    // so the first seat remains valid JSON.
    std::string seats = R"("seatList":[{"playerId":0,"playerName":"me")";
    if (!extraOfFirst.empty()) seats += "," + extraOfFirst;
    seats += "}";
    for (int i = 1; i < 4; ++i) seats += R"(,{"playerId":)" + std::to_string(1000 + i) + "}";
    return seats + "]";
}

// One row of a command table: how to send the command, the request text this must produce, the
// answer the server gives and what must have been read from it. The last two have defaults, so a
// row for a command with a plain acknowledgement can end after its keys.
struct Case {
    // Used three ways: as the name the server answers to, as the command name expected in the
    // request, and as the name the finished protocol must report.
    const char* command;
    // Guarded commands are refused logged out and sent logged in; the others are sent logged out.
    bool guarded;
    // Makes one call on the client facade and passes its result on: false means that the request
    // was refused and not queued, so its callback is not to be expected.
    std::function<bool(Client&, ClientBase::OnResultDelegate)> send;
    // The request text after the envelope, without the closing brace.
    std::string keys;
    // An empty object is enough for a command that requires no key; a row for one that does, such
    // as a begin command with its seats, must supply a reply or it ends in a failure.
    std::string reply = "{}";
    // Left null, a row checks the request text and the success of the call, not what was read.
    std::function<void(const Protocol&)> reads = nullptr;
};

// Drives the rows of a command table through the client and server that ClientTestWorld sets up
// for the test. The rows of one test share that pair, so Run resets the user state and the request
// log between them.
class CommandsTest : public morvane::testing::ClientTestWorld {
protected:
    // Takes the rows in order: reset, try a guarded command logged out, log in, install the reply,
    // send, wait, compare. A failed ASSERT here leaves Run, so the rows after it are not tried; a
    // failed ASSERT inside a row's reads leaves that check alone.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Rows share the same assertion lines, so a failure is labelled with the command and
            // its keys; the keys tell apart rows that send the same command twice.
            SCOPED_TRACE(c.command + std::string(": ") + c.keys);
            GameData& game = GameData::Instance();
            // Also logs the previous row's user out, which both the refusal below and the fresh
            // envelope of unguarded commands rely on.
            game.Clear();
            // Needed for the check that one request arrived: requests of earlier rows would be
            // counted as well.
            server->ClearRequests();
            if (c.guarded) {
                // Record's callback keeps a pointer to this object, which ends with the block.
                // That holds because the refused call is not queued, as the next two checks show.
                Calls refused;
                EXPECT_FALSE(c.send(*client, refused.Record(c.command)));
                EXPECT_TRUE(client->queueAPI.empty());
                LogIn();
                // Values other than 0, so that they can be recognised in requests that take them
                // from GameData: beginSingleGame sends them as cardDeckId 3 and issuiryoku 125.
                // They are set after the refusal and after Clear, which would have wiped them.
                game._userData->cardDeckId = 3;
                game.totalPctg = 125;
            }
            // Parsed before anything is sent, so a malformed reply literal throws here and does
            // not look like a fault of the command. The handler holds its own copy.
            const nlohmann::json reply = nlohmann::json::parse(c.reply);
            server->On(c.command, [reply](const nlohmann::json&) { return reply; });
            Calls calls;
            ASSERT_TRUE(c.send(*client, calls.Record(c.command)));
            // Steps the harness until the callback has run; after ten real seconds without one the
            // row fails.
            ASSERT_TRUE(WaitFor(calls, 1));
            const auto requests = server->Requests();
            // Exactly one request: the command was not repeated, nothing else was sent with it,
            // and the refused attempt did not reach the server.
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].command, c.command);
            // The whole text is compared, not its parsed form, so the order of keys, the absence
            // of spaces and the way characters are escaped all count.
            EXPECT_EQ(requests[0].text,
                      Sent((c.guarded ? kLoggedInEnvelope : kFreshEnvelope) + c.keys + "}"));
            // Checked before the protocol is used below, so a failed call is reported as such and
            // not as wrong values.
            ASSERT_EQ(calls.list[0].result, ClientBase::SUCCESS);
            ASSERT_EQ(calls.list[0].protocol->name(), c.command);
            if (c.reads) c.reads(*calls.list[0].protocol);
        }
    }
};

TEST_F(CommandsTest, AccountCommands) {
    Run({
        {"transferGameData", false,
         [](Client& c, auto cb) { return c.TransferGameData("Pixel 9", "a@b.jp", "pass\"word", cb); },
         R"(,"deviceName":"Pixel 9","mailAddress":"a@b.jp","password":"pass\"word")",
         R"({"contractVerId":6,"privacyPolicyVerId":7,"encryptUserId":"PUB9","userId":901,"memberId":12})",
         [](const Protocol&) {
             // A newly built object instead of the instance the reply was read into, so finding
             // 901 and the other three values shows that they were also stored outside that
             // instance. memberId is checked on the instance.
             const GameData stored;
             EXPECT_EQ(stored.userId, 901);
             EXPECT_EQ(stored.encryptUserId, "PUB9");
             EXPECT_EQ(stored.contractVerId, 6);
             EXPECT_EQ(stored.privacyPolicyVerId, 7);
             EXPECT_EQ(GameData::Instance()._userData->memberId, 12);
         }},
        {"transferGameDataByLine", false,
         [](Client& c, auto cb) { return c.TransferGameDataByLine("line-tok", cb); },
         R"(,"accessToken":"line-tok")", R"({"encryptUserId":"PUB8","userId":902})",
         [](const Protocol&) { EXPECT_EQ(GameData::Instance().userId, 902); }},
        {"transferGameDataByApple", false,
         [](Client& c, auto cb) { return c.TransferGameDataByApple("Pixel 9", "{\"code\":1}", cb); },
         R"(,"deviceName":"Pixel 9","appleResponse":"{\"code\":1}")",
         R"({"encryptUserId":"PUB7","userId":903})",
         [](const Protocol&) { EXPECT_EQ(GameData::Instance().encryptUserId, "PUB7"); }},
        {"cancelLineAccount", false, [](Client& c, auto cb) { return c.CancelLineAccount(cb); }, ""},
        {"clearAccount", false, [](Client& c, auto cb) { return c.ClearAccount(cb); }, ""},
        {"checkChangeName", false, [](Client& c, auto cb) { return c.CheckChangeName(cb); }, ""},
        {"changeName", true, [](Client& c, auto cb) { return c.ChangeName("テスト", cb); },
         R"(,"playerName":"\u30C6\u30B9\u30C8")"},
        {"registerAccount", true,
         [](Client& c, auto cb) { return c.RegisterAccount("a@b.jp", 4, "tama", cb); },
         R"(,"mailAddress":"a@b.jp","questionId":4,"answer":"tama")"},
        {"registerLineAccount", true,
         [](Client& c, auto cb) { return c.RegisterLineAccount("line-tok", cb); },
         R"(,"accessToken":"line-tok")"},
        {"registerAppleAccount", true,
         [](Client& c, auto cb) { return c.RegisterAppleAccount("resp", true, cb); },
         R"(,"appleResponse":"resp","isForceRegist":true)", R"({"isConfirm":true})",
         Reads<registerAppleAccount>([](const registerAppleAccount& r) { EXPECT_TRUE(r.isConfirm); })},
        {"cancelAppleAccount", true, [](Client& c, auto cb) { return c.CancelAppleAccount(cb); }, ""},
        {"updatePushKey", true, [](Client& c, auto cb) { return c.UpdatePushKey("push-1", cb); },
         R"(,"pushKey":"push-1")"},
        {"noticeAttStatus", true, [](Client& c, auto cb) { return c.NoticeAttStatus(3, cb); },
         R"(,"status":3)"},
        {"registerAge", true, [](Client& c, auto cb) { return c.RegisterAge(registerAge::age_middle, cb); },
         R"(,"ageType":2)"},
        {"registerReview", true, [](Client& c, auto cb) { return c.RegisterReview(false, cb); },
         R"(,"isReviewed":false)"},
    });
}

// Begins and ends a game of each kind. The records and parameters are locals that the rows capture
// by reference, which works because Run sends each row's request before this function returns.
// beginSingleGame takes its deck id, 3, from the user data that Run filled, while
// beginSingleOldMaid sends the 6 passed to it.
TEST_F(CommandsTest, SinglePlayCommands) {
    mahjong::Record record;
    // Four different values, one of them negative, so a swapped seat or a lost sign shows.
    // Positions 0 to 3 are sent as tonPoint, nanPoint, shaPoint and peiPoint.
    const int32_t points[4] = {25000, 31000, -1200, 26000};
    for (int i = 0; i < 4; ++i) record.points[i] = points[i];
    // Each counter holds its own position, so a counter sent under another key shows.
    int32_t* counters[] = {&record.kyokuCnt,         &record.reachAgariCnt,     &record.tsumoAgariCnt,
                           &record.ronAgariCnt,      &record.agariDoraCnt,      &record.agariHanCnt,
                           &record.agariJunmeCnt,    &record.houjuCnt,          &record.rearchCnt,
                           &record.tobiCnt,          &record.furoCnt,           &record.ryukokuCnt,
                           &record.maxDoraCnt,       &record.renchanCnt,        &record.machihaiCnt,
                           &record.tenpaiCnt,        &record.manganCnt,         &record.hanemanCnt,
                           &record.baimanCnt,        &record.sanbaimanCnt,      &record.yakumanCnt,
                           &record.doubleYakumanCnt, &record.tripleYakumanCnt,  &record.yonbaiYakumanCnt,
                           &record.gobaiYakumanCnt,  &record.rokubaiYakumanCnt, &record.kazoeYakumanCnt};
    // Gives kyokuCnt 1 and so on up to kazoeYakumanCnt 27. The bound must equal the length of the
    // array above, and the array must follow the order of the numbers in the expected request.
    for (int i = 0; i < 27; ++i) *counters[i] = i + 1;
    // Pairs of id and count: the second goes out as {"id":27,"cnt":5}.
    record.yakuList = {{1, 2}, {27, 5}};
    record.ConsumeCyalumeList = {{3, 1}};
    // A record without play: its numbers go out as 0 and its two lists as empty arrays, so the
    // request has the same keys as a filled one.
    const mahjong::Record emptyRecord;

    endSingleOldMaid::EndSingleGameParam param;
    // Rankings are sent in the order they were added, and -1 goes out unchanged like the others.
    for (int ranking : {2, 1, -1, 3}) param.AddSeatRanking(ranking);
    // Three uses become two entries in the request: id 5 with count 2, then id 8 with count 1.
    param.UseCyalume(5);
    param.UseCyalume(8);
    param.UseCyalume(5);
    param.jokerCnt = 1;
    param.consumeShuffleItemCnt = 2;
    param.consumeJokerGlassesCnt = 3;
    // Three degrees of nothing are covered below. A filled parameter sends its lists; this empty
    // one sends seatRankingList as null but consumeCyalumeList as []; a null pointer leaves out
    // all keys after isRetry.
    const endSingleOldMaid::EndSingleGameParam emptyParam;

    Run({
        {"beginSingleGame", true, [](Client& c, auto cb) { return c.BeginSingleGame(3, 11, 0, false, cb); },
         R"(,"heartCnt":3,"coinUpTicketId":11,"cardExpUpTicketId":0,"cardDeckId":3,"isRetry":false,)"
         R"("issuiryoku":125,"tsumikomiId":0,"seatIndex":0)",
         R"({"gameTransactionId":9000000001,"timeBonusFlg":true,)" +
             FourSeats(R"("cardId":10001,"iconId":7,"syogoId":4,"syogoCnt":2,"userType":1,"playerRank":30,)"
                       R"("point":25000,"issuiRyoku":125)") +
             "}",
         Reads<beginSingleGame>([](const beginSingleGame& b) {
             // The id is larger than a 32-bit integer can hold, so a narrowing anywhere between
             // reply and member would show. endSingleGame sends the same number back.
             EXPECT_EQ(b.gameTransactionId, 9000000001);
             EXPECT_TRUE(b.timeBonusFlg);
             // Must hold before the seats are indexed: index 3 is read further down.
             ASSERT_EQ(b.seatList.size(), 4u);
             const beginSingleGame::Seat& own = b.seatList[0];
             EXPECT_EQ(own.playerId, 0);
             EXPECT_EQ(own.cardId, 10001);
             EXPECT_EQ(own.iconId, 7);
             EXPECT_EQ(own.syogoId, 4);
             EXPECT_EQ(own.syogoCnt, 2);
             EXPECT_EQ(own.userType, 1);
             EXPECT_EQ(own.playerRank, 30);
             EXPECT_EQ(own.playerName, "me");
             EXPECT_EQ(own.point, 25000);
             // Replies carry this value in tenths: 125 is read as 12.5. The request is not scaled,
             // since the 125 held in GameData goes out as 125.
             EXPECT_FLOAT_EQ(own.issuiRyoku, 12.5f);
             EXPECT_EQ(b.seatList[3].playerId, 1003);
             // The other seats have nothing but an id, so this key is missing there and reads as
             // 0.
             EXPECT_FLOAT_EQ(b.seatList[3].issuiRyoku, 0.0f);
         })},
        {"beginSingleGame", true, [](Client& c, auto cb) { return c.BeginSingleGame(5, 0, 21, true, cb); },
         R"(,"heartCnt":5,"coinUpTicketId":0,"cardExpUpTicketId":21,"cardDeckId":3,"isRetry":true,)"
         R"("issuiryoku":125,"tsumikomiId":0,"seatIndex":0)",
         "{" + FourSeats("") + "}"},
        {"endSingleGame", true,
         [&](Client& c, auto cb) { return c.EndSingleGame(9000000001, true, record, cb); },
         R"(,"gameTransactionId":9000000001,"isRetry":true,)"
         R"("tonPoint":25000,"nanPoint":31000,"shaPoint":-1200,"peiPoint":26000,)"
         R"("kyokuCnt":1,"reachAgariCnt":2,"tsumoAgariCnt":3,"ronAgariCnt":4,"agariDoraCnt":5,"agariHanCnt":6,)"
         R"("agariJunmeCnt":7,"houjuCnt":8,"rearchCnt":9,"tobiCnt":10,"furoCnt":11,"ryukokuCnt":12,)"
         R"("maxDoraCnt":13,"renchanCnt":14,"machihaiCnt":15,"tenpaiCnt":16,"manganCnt":17,"hanemanCnt":18,)"
         R"("baimanCnt":19,"sanbaimanCnt":20,"yakumanCnt":21,"doubleYakumanCnt":22,"tripleYakumanCnt":23,)"
         R"("yonbaiYakumanCnt":24,"gobaiYakumanCnt":25,"rokubaiYakumanCnt":26,"kazoeYakumanCnt":27,)"
         R"("yakuList":[{"id":1,"cnt":2},{"id":27,"cnt":5}],"consumeCyalumeList":[{"cyalumeId":3,"cnt":1}])",
         R"({"rankingPoint":120})",
         [](const Protocol& p) { EXPECT_EQ(p.joResult->GetInt("rankingPoint", 0), 120); }},
        {"endSingleGame", true,
         [&](Client& c, auto cb) { return c.EndSingleGame(7, false, emptyRecord, cb); },
         R"(,"gameTransactionId":7,"isRetry":false,"tonPoint":0,"nanPoint":0,"shaPoint":0,"peiPoint":0,)"
         R"("kyokuCnt":0,"reachAgariCnt":0,"tsumoAgariCnt":0,"ronAgariCnt":0,"agariDoraCnt":0,"agariHanCnt":0,)"
         R"("agariJunmeCnt":0,"houjuCnt":0,"rearchCnt":0,"tobiCnt":0,"furoCnt":0,"ryukokuCnt":0,)"
         R"("maxDoraCnt":0,"renchanCnt":0,"machihaiCnt":0,"tenpaiCnt":0,"manganCnt":0,"hanemanCnt":0,)"
         R"("baimanCnt":0,"sanbaimanCnt":0,"yakumanCnt":0,"doubleYakumanCnt":0,"tripleYakumanCnt":0,)"
         R"("yonbaiYakumanCnt":0,"gobaiYakumanCnt":0,"rokubaiYakumanCnt":0,"kazoeYakumanCnt":0,)"
         R"("yakuList":[],"consumeCyalumeList":[])"},
        {"beginSingleOldMaid", true,
         [](Client& c, auto cb) { return c.BeginSingleOldMaid(2, 0, 0, 6, false, cb); },
         R"(,"heartCnt":2,"coinUpTicketId":0,"cardExpUpTicketId":0,"cardDeckId":6,"isRetry":false,)"
         R"("issuiryoku":125,"tsumikomiId":0,"seatIndex":0)",
         R"({"gameTransactionId":42,"guideMemberId":9,"startPlayerIndex":2,)" +
             FourSeats(R"("cardId":10002,"iconId":8,"iconLv":3,"syogoId":5,"syogoCnt":1,"userType":1,)"
                       R"("playerRank":12,"issuiRyoku":37,"shuffleItemCnt":2,"jokerGlassesItemCnt":1,)"
                       R"("deck":"1,2,3")") +
             "}",
         Reads<beginSingleOldMaid>([](const beginSingleOldMaid& b) {
             EXPECT_EQ(b.gameTransactionId, 42);
             // The reply has no timeBonusFlg, and a missing flag reads as false.
             EXPECT_FALSE(b.timeBonusFlg);
             EXPECT_EQ(b.guideMemberId, 9);
             EXPECT_EQ(b.startPlayerIndex, 2);
             // The old maid command reads the same seatList key, but into a member with another
             // name and with extra fields for the items and the deck.
             ASSERT_EQ(b.memberInfoList.size(), 4u);
             const beginSingleOldMaid::MemberInfo& own = b.memberInfoList[0];
             EXPECT_EQ(own.cardId, 10002);
             EXPECT_EQ(own.iconId, 8);
             EXPECT_EQ(own.iconLv, 3);
             EXPECT_EQ(own.syogoId, 5);
             EXPECT_EQ(own.syogoCnt, 1);
             EXPECT_EQ(own.userType, 1);
             EXPECT_EQ(own.playerRank, 12);
             EXPECT_EQ(own.playerName, "me");
             // Tenths again: 37 in the reply is read as 3.7.
             EXPECT_FLOAT_EQ(own.issuiRyoku, 3.7f);
             EXPECT_EQ(own.shuffleItemCnt, 2);
             EXPECT_EQ(own.jokerGlassesItemCnt, 1);
             EXPECT_EQ(own.deck, "1,2,3");
             // The seats keep the order of the reply, with the own seat first and 1001 after it.
             EXPECT_EQ(b.memberInfoList[1].playerId, 1001);
         })},
        {"endSingleOldMaid", true,
         [&](Client& c, auto cb) { return c.EndSingleOldMaid(42, true, &param, cb); },
         R"(,"gameTransactionId":42,"isRetry":true,)"
         R"("seatRankingList":[{"ranking":2},{"ranking":1},{"ranking":-1},{"ranking":3}],)"
         R"("consumeCyalumeList":[{"cyalumeId":5,"cnt":2},{"cyalumeId":8,"cnt":1}],)"
         R"("jokerCnt":1,"consumeShuffleItemCnt":2,"consumeJokerGlassesCnt":3)"},
        {"endSingleOldMaid", true,
         [&](Client& c, auto cb) { return c.EndSingleOldMaid(42, false, &emptyParam, cb); },
         R"(,"gameTransactionId":42,"isRetry":false,"seatRankingList":null,"consumeCyalumeList":[],)"
         R"("jokerCnt":0,"consumeShuffleItemCnt":0,"consumeJokerGlassesCnt":0)"},
        {"endSingleOldMaid", true,
         [](Client& c, auto cb) { return c.EndSingleOldMaid(42, false, nullptr, cb); },
         R"(,"gameTransactionId":42,"isRetry":false)"},
    });
}

// Covers entry to a multiplayer match and the event games. Most of these requests carry one or two
// keys or none, so the weight lies on the replies, above all on which parts stay unset when the
// reply leaves them out.
TEST_F(CommandsTest, MatchEntryAndEventCommands) {
    Run({
        {"getMultiOpenInfo", true, [](Client& c, auto cb) { return c.GetMultiOpenInfo(cb); }, "",
         R"({"openEventType":2,"isCheckUseGbtItem":true,"deckMsg":"d","isOpen":true,"description":"open",)"
         R"("mstBannerModeSelectList":[{"bannerId":4}],"serverIp":"10.0.0.5","serverPortNo":7000,"authKey":99,)"
         R"("isPlaying":true,"gameType":2})",
         Reads<getMultiOpenInfo>([](const getMultiOpenInfo& g) {
             EXPECT_EQ(g.openEventType, 2);
             // Not in the reply, so this is the default of 3. The reply does carry description,
             // without which this command would fail.
             EXPECT_EQ(g.heartBetCnt, 3);
             EXPECT_TRUE(g.isCheckUseGbtItem);
             EXPECT_EQ(g.deckMsg, "d");
             EXPECT_TRUE(g.isOpen);
             EXPECT_EQ(g.description, "open");
             // Asserted before the lookup, which goes through the list and could not be made on an
             // unset one.
             ASSERT_TRUE(g.mstBannerModeSelectList);
             EXPECT_NE(g.mstBannerModeSelectList->FindById(4), nullptr);
             // The reply's keys are serverIp and serverPortNo; the members they are read into have
             // other names.
             EXPECT_EQ(g.multiServerIp, "10.0.0.5");
             EXPECT_EQ(g.multiServerPort, 7000);
             EXPECT_EQ(g.authKey, 99);
             EXPECT_TRUE(g.isPlaying);
             EXPECT_EQ(g.gameType, 2);
         })},
        {"getMultiServerInfo", true, [](Client& c, auto cb) { return c.GetMultiServerInfo(1, 3, cb); },
         R"(,"gameType":1,"matchingType":3)", R"({"serverIp":"10.0.0.6","serverPortNo":7001,"authKey":5})",
         Reads<getMultiServerInfo>([](const getMultiServerInfo& g) {
             EXPECT_EQ(g.multiServerIp, "10.0.0.6");
             EXPECT_EQ(g.multiServerPort, 7001);
             EXPECT_EQ(g.authKey, 5);
             // Missing in this reply, while the getMultiOpenInfo reply above sent it as true.
             EXPECT_FALSE(g.isPlaying);
         })},
        {"useGbtItem", true, [](Client& c, auto cb) { return c.UseGbtItem(cb); }, "", R"({"isOpen":true})",
         Reads<useGbtItem>([](const useGbtItem& g) {
             // The default here is 2, not the 3 of getMultiOpenInfo, although both commands report
             // the same kind of state.
             EXPECT_EQ(g.heartBetCnt, 2);
             EXPECT_TRUE(g.isOpen);
             // A reply without a description is accepted by this command and reads as an empty
             // text.
             EXPECT_EQ(g.description, "");
             EXPECT_FALSE(g.mstBannerModeSelectList);
         })},
        {"useHeartItem", true, [](Client& c, auto cb) { return c.UseHeartItem(cb); }, ""},
        {"playVideo", true, [](Client& c, auto cb) { return c.PlayVideo(4, cb); }, R"(,"type":4)"},
        {"getMultiBasicEventInfo", true, [](Client& c, auto cb) { return c.GetMultiBasicEventInfo(10, cb); },
         R"(,"eventType":10)", R"({"bingoInfo":{"numberCnt":6}})",
         Reads<getMultiBasicEventInfo>([](const getMultiBasicEventInfo& g) {
             // ASSERT stops the check here if the reply's one info object was not read, before its
             // counter is used.
             ASSERT_TRUE(g.bingoInfo);
             EXPECT_EQ(g.bingoInfo->numberCnt, 6);
             // The reply carries bingoInfo alone, so the other four must stay unset instead of
             // becoming objects full of zeros; which one is set is what tells the events apart.
             EXPECT_FALSE(g.gpInfo || g.highLowInfo || g.rouletteInfo || g.jigsawPuzzleInfo);
         })},
        {"useGpItem", true, [](Client& c, auto cb) { return c.UseGpItem(cb); }, "",
         R"({"gpInfo":{"totalGpPoint":800}})",
         Reads<useGpItem>([](const useGpItem& g) { EXPECT_EQ(g.gpInfo->totalGpPoint, 800); })},
        {"changeGpIdolCardDeckId", true, [](Client& c, auto cb) { return c.ChangeGpIdolCardDeckId(4, cb); },
         R"(,"setCardDeckId":4)"},
        {"selectHighLow", true, [](Client& c, auto cb) { return c.SelectHighLow(10, 1, cb); },
         R"(,"betCnt":10,"selectType":1)",
         R"({"isSuccess":true,"resultCardId":13,"highLowInfo":{"chipCnt":20}})",
         Reads<selectHighLow>([](const selectHighLow& s) {
             EXPECT_TRUE(s.isSuccess);
             EXPECT_EQ(s.resultCardId, 13);
             // The chip count comes from the nested object, while the outcome and the card above
             // are read from the top level of the reply.
             EXPECT_EQ(s.highLowInfo->chipCnt, 20);
         })},
        {"payBackHighLow", true, [](Client& c, auto cb) { return c.PayBackHighLow(cb); }, "",
         R"({"highLowInfo":{"payBackCnt":0,"chipCnt":40}})",
         Reads<payBackHighLow>([](const payBackHighLow& p) { EXPECT_EQ(p.highLowInfo->chipCnt, 40); })},
        {"playRoulette", true, [](Client& c, auto cb) { return c.PlayRoulette(5, cb); }, R"(,"betCnt":5)",
         R"({"rewardType":3,"rewardId":8,"rewardCnt":2,"discription":"x2","rouletteInfo":{"chipCnt":15}})",
         Reads<playRoulette>([](const playRoulette& p) {
             EXPECT_EQ(p.rewardType, 3);
             EXPECT_EQ(p.rewardId, 8);
             EXPECT_EQ(p.rewardCnt, 2);
             // The reply key is spelt the same way, so the member and the key have to stay in
             // step.
             EXPECT_EQ(p.discription, "x2");
             EXPECT_EQ(p.rouletteInfo->chipCnt, 15);
         })},
        {"setJigsawPuzzleMember", true, [](Client& c, auto cb) { return c.SetJigsawPuzzleMember(7, cb); },
         R"(,"memberId":7)", R"({"jigsawPuzzleInfo":{"memberId":7}})",
         Reads<setJigsawPuzzleMember>(
             [](const setJigsawPuzzleMember& s) { EXPECT_EQ(s.jigsawPuzzleInfo->memberId, 7); })},
    });
}

// Covers the card lists, the card, stamp and glow stick decks, and the small changes of the
// profile. The decks are built once and captured by reference; the empty ones show that an empty
// list does not mean the same to both deck commands.
TEST_F(CommandsTest, CardDeckAndItemCommands) {
    userIdolCardDeckList decks;
    userIdolCardDeck deck;
    deck.cardDeckId = 2;
    // Beyond the 32-bit range, as are several serial numbers in the rows below. It is sent as the
    // deck's cardSerialNo, apart from the five slots.
    deck.oshiCardSerialNo = 8000000001;
    // A new deck has no card list at all, so one has to be created before cards are added. A deck
    // left without it cannot be sent, as a later test shows.
    deck.userIdolCardList.emplace();
    // Five cards for five slots: position decides the key, in the order N, R, SR, UR, SEC. The 0
    // in second place is sent as cardSerialNoR 0 and not skipped, so the cards after it keep their
    // slots.
    for (int64_t serial : {11, 0, 13, 14, 15}) {
        userIdolCard card;
        card.cardSerialNo = serial;
        deck.userIdolCardList->push_back(card);
    }
    decks.push_back(deck);
    // For setIdolCardDeck an empty list has the same effect as a null pointer: the request carries
    // setCardDeckId and no deck key.
    const userIdolCardDeckList noDecks;

    userStampDeck stamps;
    stamps.deckId = 1;
    // Five different ids, so a stamp sent under the wrong one of the numbered keys stampId1 to
    // stampId5 would show.
    stamps.stampIds = {1, 2, 3, 4, 5};
    userCyalumeDeck cyalumes;
    cyalumes.cyalumeDeckId = 2;
    // The 0 in the middle keeps its place and is sent as cyalumeId3.
    cyalumes.cyalumeIds = {6, 7, 0, 9, 10};
    const std::vector<userStampDeck> stampDecks = {stamps};
    const std::vector<userCyalumeDeck> cyalumeDecks = {cyalumes};
    // Unlike the card decks, empty stamp and glow stick lists are sent, as empty arrays. Null
    // pointers in their place are refused.
    const std::vector<userStampDeck> noStampDecks;
    const std::vector<userCyalumeDeck> noCyalumeDecks;

    Run({
        {"getIdolCardList", true, [](Client& c, auto cb) { return c.GetIdolCardList(7, cb); },
         R"(,"memberId":7)", R"({"userIdolCardList":[{"cardSerialNo":8000000002,"cardId":10001}]})",
         Reads<getIdolCardList>([](const getIdolCardList& g) {
             ASSERT_TRUE(g.userIdolCardList);
             // Found by its serial number, which needs more than 32 bits, and not by the card id
             // that the entry also has.
             EXPECT_NE(g.userIdolCardList->FindBySerialNo(8000000002), nullptr);
         })},
        {"getRarityCardList", true, [](Client& c, auto cb) { return c.GetRarityCardList(3, cb); },
         R"(,"rarityType":3)", R"({"userIdolCardList":[{"cardId":10001},{"cardId":10002}]})",
         Reads<getRarityCardList>(
             [](const getRarityCardList& g) { EXPECT_EQ(g.userIdolCardList->size(), 2u); })},
        {"getCollectionInfoList", true, [](Client& c, auto cb) { return c.GetCollectionInfoList(cb); }, "",
         R"({"deckMsg":"m","archiveCardCnt":120,"userCollectionList":[{"memberId":5}]})",
         Reads<getCollectionInfoList>([](const getCollectionInfoList& g) {
             EXPECT_EQ(g.deckMsg, "m");
             EXPECT_EQ(g.archiveCardCnt, 120);
             // The lookup goes by member id, the one key that the entry in the reply has.
             EXPECT_NE(g.userCollectionList->FindById(5), nullptr);
         })},
        {"getAutoSelectDeckList", true,
         [](Client& c, auto cb) { return c.GetAutoSelectDeckList(2, 8000000001, cb); },
         R"(,"setCardDeckId":2,"setCardSerialNo":8000000001)",
         R"({"userIdolCardDeckList":[{"autoSelectDeckName":"atk","cardSerialNoN":11}],)"
         R"("userIdolCardList":[{"cardSerialNo":11}]})",
         Reads<getAutoSelectDeckList>([](const getAutoSelectDeckList& g) {
             // Both are read from keys without "auto" in them: userIdolCardDeckList and
             // userIdolCardList. Keeping them in the command separates the proposal from the
             // player's own decks.
             ASSERT_TRUE(g.autoIdolCardDeckList && g.autoIdolCardList);
             // Proposed decks are looked up by their name; the serial number in the deck is the
             // one of the card listed beside it.
             EXPECT_EQ(g.autoIdolCardDeckList->FindByDeckName("atk")->cardSerialNoN, 11);
             EXPECT_NE(g.autoIdolCardList->FindBySerialNo(11), nullptr);
         })},
        {"setIdolCardDeck", true, [&](Client& c, auto cb) { return c.SetIdolCardDeck(2, &decks, cb); },
         R"(,"setCardDeckId":2,"userIdolCardDeckList":[{"cardDeckId":2,"cardSerialNo":8000000001,)"
         R"("cardSerialNoN":11,"cardSerialNoR":0,"cardSerialNoSR":13,"cardSerialNoUR":14,"cardSerialNoSEC":15}])"},
        {"setIdolCardDeck", true, [](Client& c, auto cb) { return c.SetIdolCardDeck(2, nullptr, cb); },
         R"(,"setCardDeckId":2)"},
        {"setIdolCardDeck", true, [&](Client& c, auto cb) { return c.SetIdolCardDeck(2, &noDecks, cb); },
         R"(,"setCardDeckId":2)"},
        {"setIngameItemDeck", true,
         [&](Client& c, auto cb) { return c.SetIngameItemDeck(1, &stampDecks, 2, &cyalumeDecks, cb); },
         R"(,"stampDeckId":1,"userStampDeckList":[{"deckId":1,"stampId1":1,"stampId2":2,"stampId3":3,)"
         R"("stampId4":4,"stampId5":5}],"cyalumeDeckId":2,"userCyalumeDeckList":[{"cyalumeDeckId":2,)"
         R"("cyalumeId1":6,"cyalumeId2":7,"cyalumeId3":0,"cyalumeId4":9,"cyalumeId5":10}])"},
        {"setIngameItemDeck", true,
         [&](Client& c, auto cb) { return c.SetIngameItemDeck(1, &noStampDecks, 2, &noCyalumeDecks, cb); },
         R"(,"stampDeckId":1,"userStampDeckList":[],"cyalumeDeckId":2,"userCyalumeDeckList":[])"},
        {"changeOshiIdolCard", true, [](Client& c, auto cb) { return c.ChangeOshiIdolCard(8000000003, cb); },
         R"(,"cardSerialNo":8000000003)"},
        {"changeHomeLockCard", true, [](Client& c, auto cb) { return c.ChangeHomeLockCard(8000000004, cb); },
         R"(,"cardSerialNo":8000000004)"},
        {"changeIcon", true, [](Client& c, auto cb) { return c.ChangeIcon(41, cb); }, R"(,"iconId":41)"},
        {"changeSyogo", true, [](Client& c, auto cb) { return c.ChangeSyogo(8, cb); }, R"(,"syogoId":8)"},
        {"resetNewFlg", true, [](Client& c, auto cb) { return c.ResetNewFlg("1", "0", cb); },
         R"(,"targetTypes":"1","targetIds":"0")"},
        {"resetNewFlg", true, [](Client& c, auto cb) { return c.ResetNewFlg("1|1", "3|12", cb); },
         R"(,"targetTypes":"1|1","targetIds":"3|12")"},
    });
}

// Covers draws, presents, missions, exchanges, notices and the shop. Replies differ in where the
// data ends up: a draw writes to GameData, most others fill the command, and a present receipt
// does both with its level-ups.
TEST_F(CommandsTest, GachaRewardNoticeAndShopCommands) {
    Run({
        {"gacha", true, [](Client& c, auto cb) { return c.Gacha(301, 7, cb); },
         R"(,"gachaId":301,"memberId":7)",
         R"({"prizeType":1,"winPrizeList":[{"prizeId":10001,"isNew":true},{"prizeId":10002}],"getKiramekiPt":30,)"
         R"("omakeList":[{"rewardType":2,"rewardCnt":5}],"cardLevelUpInfoList":[{"cardId":10001}]})",
         [](const Protocol&) {
             // A draw leaves its results in GameData, so this row takes a plain lambda and does
             // not cast the protocol.
             const GameData& game = GameData::Instance();
             EXPECT_EQ(game.gacha_prizeType, gacha::CARD);
             // Asserted because both entries are indexed next; the same is done for the omake list
             // below.
             ASSERT_EQ(game.gacha_winPrizeList.size(), 2u);
             EXPECT_TRUE(game.gacha_winPrizeList[0].isNew);
             EXPECT_EQ(game.gacha_winPrizeList[1].prizeId, 10002);
             EXPECT_EQ(game.getKiramekiPt, 30);
             ASSERT_EQ(game.gacha_omakeList.size(), 1u);
             EXPECT_EQ(game.gacha_omakeList[0].rewardCnt, 5);
             EXPECT_NE(game._cardLevelUpInfoList->FindById(10001), nullptr);
         }},
        {"getGachaInfo", true, [](Client& c, auto cb) { return c.GetGachaInfo(7, cb); }, R"(,"memberId":7)",
         R"({"cardGachaTicketCnt":2,"memberId":7,"remainCnt":9,)"
         R"("masterDataInfo":{"mstGachaGroupList":[{"gachaGroupId":31}]}})",
         Reads<getGachaInfo>([](const getGachaInfo& g) {
             EXPECT_EQ(g.cardGachaTicketCnt, 2);
             EXPECT_EQ(g.memberId, 7);
             EXPECT_EQ(g.remainCnt, 9);
             // The groups come from the nested masterDataInfo object, the three numbers above from
             // the top level of the reply.
             EXPECT_NE(g.mstGachaGroupList->FindById(31), nullptr);
         })},
        {"getPresentBoxInfo", true, [](Client& c, auto cb) { return c.GetPresentBoxInfo(0, cb); },
         R"(,"presentSeq":0)",
         R"({"userPresentBoxList":[{"presentSeq":9000000005}],"userFriendPresentBoxList":[{"presentSeq":6}]})",
         Reads<getPresentBoxInfo>([](const getPresentBoxInfo& g) {
             // Presents are looked up by presentSeq, and this one does not fit into 32 bits. The
             // two boxes are separate lists, so each is searched for its own entry.
             EXPECT_NE(g.userPresentBoxList->FindById(9000000005), nullptr);
             EXPECT_NE(g.userFriendPresentBoxList->FindById(6), nullptr);
         })},
        {"receivePresentBox", true,
         [](Client& c, auto cb) { return c.ReceivePresentBox(2, true, 9000000005, cb); },
         R"(,"presentBoxType":2,"isBulk":1,"presentSeq":9000000005)",
         R"({"resultMsg":"ok","isDispSyogoDialog":true,"cardLevelUpInfoList":[{"cardId":10003}],)"
         R"("userPresentBoxList":[],"userFriendPresentBoxList":[{"presentSeq":6}]})",
         Reads<receivePresentBox>([](const receivePresentBox& r) {
             // In the request of this row the bulk flag goes out as the number 1, and as 0 in the
             // next row, not as true or false like the flags of other commands.
             EXPECT_EQ(r.resultMsg, "ok");
             EXPECT_TRUE(r.isDispSyogoDialog);
             // An empty array counts as a list that is set: the box is known to be empty, which
             // differs from a reply that does not mention it.
             EXPECT_TRUE(r.userPresentBoxList && r.userPresentBoxList->empty());
             EXPECT_EQ(r.userFriendPresentBoxList->size(), 1u);
             // The level-ups are also placed in GameData, and must be the same there as in the
             // command.
             EXPECT_EQ(GameData::Instance()._cardLevelUpInfoList, r.cardLevelUpInfoList);
             EXPECT_NE(r.cardLevelUpInfoList->FindById(10003), nullptr);
         })},
        {"receivePresentBox", true, [](Client& c, auto cb) { return c.ReceivePresentBox(1, false, 6, cb); },
         R"(,"presentBoxType":1,"isBulk":0,"presentSeq":6)"},
        {"getMissionInfo", true,
         [](Client& c, auto cb) { return c.GetMissionInfo(getMissionInfo::type_daily, cb); }, R"(,"type":2)",
         R"({"mstMissionEventList":[{"missionId":501}]})", Reads<getMissionInfo>([](const getMissionInfo& g) {
             EXPECT_NE(g.mstMissionEventList->FindById(501), nullptr);
         })},
        {"receiveMissionReward", true,
         [](Client& c, auto cb) { return c.ReceiveMissionReward("9000000001|9000000002", "", "12", cb); },
         R"(,"missionSeqs":"9000000001|9000000002","missionIds":"","eventMissionIds":"12")"},
        {"getExchangeInfo", true, [](Client& c, auto cb) { return c.GetExchangeInfo(cb); }, "",
         R"({"holdCardList":[{"cardId":10001}],"masterDataInfo":{"mstExchangeList":[{"eventId":70}]}})",
         Reads<getExchangeInfo>([](const getExchangeInfo& g) {
             // Read from holdCardList at the top level, while the exchange list below comes from
             // inside masterDataInfo.
             EXPECT_NE(g.UserHoldCards->FindById(10001), nullptr);
             EXPECT_NE(g.mstExchangeList->FindById(70), nullptr);
         })},
        {"exchange", true, [](Client& c, auto cb) { return c.Exchange(88, cb); }, R"(,"goodsId":88)"},
        {"getMstNotice", true, [](Client& c, auto cb) { return c.GetMstNotice(cb); }, "",
         R"({"mstNoticeList":[{"noticeId":3,"title":"t"}]})", Reads<getMstNotice>([](const getMstNotice& g) {
             EXPECT_EQ(g.mstNoticeList->FindById(3)->title, "t");
         })},
        {"getMstEventNotice", true, [](Client& c, auto cb) { return c.GetMstEventNotice(12, cb); },
         R"(,"eventId":12)", R"({"mstEventNoticeList":[{"noticeId":4}]})",
         Reads<getMstEventNotice>(
             [](const getMstEventNotice& g) { EXPECT_NE(g.mstEventNoticeList->FindById(4), nullptr); })},
        {"getMstShop", true, [](Client& c, auto cb) { return c.GetMstShop(392, cb); }, "",
         R"({"affiliateBannerUrl":"https://a/b.png","affiliateUrl":"https://a/","mstShopCoinList":[{"goodsId":1}],)"
         R"("mstShopHeartItemList":[{}],"mstShopCardExpUpTicketList":[{}],"mstShopGbtItemList":[{}],)"
         R"("mstShopSubscriptionItemList":[{}]})",
         Reads<getMstShop>([](const getMstShop& g) {
             // The row passes 392 to GetMstShop but expects no key after the envelope, so that
             // argument must not show up in the request.
             EXPECT_EQ(g.affiliateBannerUrl, "https://a/b.png");
             EXPECT_EQ(g.affiliateUrl, "https://a/");
             EXPECT_NE(g.mstShopCoinList->FindById(1), nullptr);
             // One empty object per list is enough here, since an array with no entries would
             // leave the list unset.
             EXPECT_TRUE(g.mstShopHeartItemList && g.mstShopCardExpUpTicketList && g.mstShopGbtItemList &&
                         g.mstShopSubscriptionItemList);
         })},
    });
}

// Covers friends, invitations, messages and rankings. User ids of other players travel as text in
// both directions, as in "targetUserId":"123", unlike the numeric userId of the envelope.
TEST_F(CommandsTest, FriendMessageAndRankingCommands) {
    Run({
        {"getFriendInfo", true,
         [](Client& c, auto cb) { return c.GetFriendInfo(getFriendInfo::recommended, cb); }, R"(,"type":4)"},
        {"searchFriend", true, [](Client& c, auto cb) { return c.SearchFriend("123456789", cb); },
         R"(,"targetUserId":"123456789")",
         R"({"isSuccessSearch":true,"searchResult":{"userId":"123456789","playerName":"p","status":1}})",
         Reads<searchFriend>([](const searchFriend& s) {
             EXPECT_TRUE(s.isSuccessSearch);
             // The result is read because isSuccessSearch is true in this reply; with false it
             // would be dropped.
             ASSERT_TRUE(s.searchResult);
             EXPECT_EQ(s.searchResult->userId, "123456789");
             EXPECT_EQ(s.searchResult->status, 1);
         })},
        {"applyFriend", true, [](Client& c, auto cb) { return c.ApplyFriend("123", cb); },
         R"(,"targetUserId":"123")"},
        {"replyFriend", true, [](Client& c, auto cb) { return c.ReplyFriend("123", true, cb); },
         R"(,"targetUserId":"123","isAccept":true)"},
        {"breakFriend", true, [](Client& c, auto cb) { return c.BreakFriend("123", cb); },
         R"(,"targetUserId":"123")"},
        {"cancelApplyFriend", true, [](Client& c, auto cb) { return c.CancelApplyFriend("123", cb); },
         R"(,"targetUserId":"123")"},
        {"checkSendFriendHeart", true, [](Client& c, auto cb) { return c.CheckSendFriendHeart("123", cb); },
         R"(,"targetUserId":"123")"},
        {"sendFriendHeart", true, [](Client& c, auto cb) { return c.SendFriendHeart("123", 2, cb); },
         R"(,"targetUserId":"123","type":2)"},
        {"createSnsInviteUrl", true, [](Client& c, auto cb) { return c.CreateSnsInviteUrl(cb); }, "",
         R"({"urlMessage":"join me https://x/i?u=1"})",
         Reads<createSnsInviteUrl>(
             [](const createSnsInviteUrl& s) { EXPECT_EQ(s.urlMessage, "join me https://x/i?u=1"); })},
        {"getSnsFriendInviteInfo", true,
         [](Client& c, auto cb) { return c.GetSnsFriendInviteInfo("555", "tx-1", cb); },
         R"(,"inviteUserId":"555","inviteTransactionId":"tx-1")",
         R"({"inviteFriend":{"userId":"555","playerName":"inv"},"inviteFriendMsg":"m"})",
         Reads<getSnsFriendInviteInfo>([](const getSnsFriendInviteInfo& g) {
             ASSERT_TRUE(g.inviteFriend);
             EXPECT_EQ(g.inviteFriend->playerName, "inv");
             // The reply does carry the message "m", but as it also names an inviting friend, the
             // message is not kept.
             EXPECT_EQ(g.inviteFriendMsg, "");
         })},
        {"postMessage", true, [](Client& c, auto cb) { return c.PostMessage("3|17|4", cb); },
         R"(,"wordIds":"3|17|4")"},
        {"reviewMessage", true, [](Client& c, auto cb) { return c.ReviewMessage(6001, cb); },
         R"(,"messageId":6001)"},
        {"getGameRanking", true,
         [](Client& c, auto cb) { return c.GetGameRanking(getGameRanking::ShowFirst, 0, cb); },
         R"(,"rankingType":0,"memberId":0)",
         R"({"canRequestRankingTypeList":[{"rankingType":100},{"rankingType":210}],)"
         R"("currentNormalRanking":{"pointType":2,"top100List":[{"ranking":1,"userId":77}],)"
         R"("containsOwnList":[{"ranking":40}]},"currentIdolRankingList":[{"ranking":1,"memberId":3}],)"
         R"("currentSpecialRanking":{"top100List":[]},"currentTgcIdolRankingList":[{"memberId":8}]})",
         Reads<getGameRanking>([](const getGameRanking& g) {
             // The reply does not name a type, so this is the one the request was created with. It
             // is also what lets the list of available types be read below.
             EXPECT_EQ(g.rankingType, getGameRanking::ShowFirst);
             ASSERT_TRUE(g.canRequestRankingTypeList);
             EXPECT_EQ(g.canRequestRankingTypeList->size(), 2u);
             ASSERT_TRUE(g.currentNormalRanking);
             EXPECT_EQ(g.currentNormalRanking->pointType, 2);
             ASSERT_TRUE(g.currentNormalRanking->top100List);
             // Get takes a ranking, not a position. The entry is marked as the player's own
             // because its userId 77 is the id that LogIn set.
             EXPECT_TRUE(g.currentNormalRanking->top100List->Get(1)->isSelf);
             // The list has a single entry, and 40 finds it by its ranking.
             EXPECT_NE(g.currentNormalRanking->containsOwnList->Get(40), nullptr);
             EXPECT_EQ((*g.currentIdolRankingList)[0].memberId, 3);
             ASSERT_TRUE(g.currentSpecialRanking);
             // The reply gives no pointType for the special ranking. The value is 1 here, where a
             // normal ranking without the key has 0.
             EXPECT_EQ(g.currentSpecialRanking->pointType, 1);
             EXPECT_FALSE(g.currentSpecialRanking->containsOwnList);
             EXPECT_EQ((*g.currentTgcIdolRankingList)[0].memberId, 8);
             // None of these six keys is in the reply, so each must stay unset and not turn into
             // an empty ranking or list.
             EXPECT_FALSE(g.pastNormalRanking || g.pastSpecialRanking || g.pastIdolRankingList ||
                          g.currentOnlyIdolRankingList || g.pastOnlyIdolRankingList ||
                          g.pastTgcIdolRankingList);
         })},
    });
}

// Requests that cannot be built are not queued and their callback never runs.
TEST_F(CommandsTest, ARequestThatCannotBeBuiltIsNotSent) {
    // Without the login the guarded commands would be refused for that reason, and the test would
    // pass without reaching the checks on the decks.
    LogIn();
    userIdolCardDeckList shortDecks;
    userIdolCardDeck deck;
    deck.userIdolCardList.emplace();
    // Four cards, one fewer than the five slots that a deck request fills.
    deck.userIdolCardList->resize(4);
    shortDecks.push_back(deck);
    userIdolCardDeckList decksWithoutCards;
    // A deck whose card list was never created, as opposed to one with too few cards.
    decksWithoutCards.emplace_back();
    const std::vector<userStampDeck> stamps;
    const std::vector<userCyalumeDeck> cyalumes;
    Calls calls;
    EXPECT_FALSE(client->SetIdolCardDeck(1, &shortDecks, calls.Record("short")));
    EXPECT_FALSE(client->SetIdolCardDeck(1, &decksWithoutCards, calls.Record("no cards")));
    // Each of the two calls passes one valid, empty list and one null pointer, so both pointers
    // are shown to be required. An empty list alone is no reason for refusal.
    EXPECT_FALSE(client->SetIngameItemDeck(1, nullptr, 2, &cyalumes, calls.Record("no stamps")));
    EXPECT_FALSE(client->SetIngameItemDeck(1, &stamps, 2, nullptr, calls.Record("no glow sticks")));
    EXPECT_TRUE(client->queueAPI.empty());
    // Runs a few frames so that a callback or a request that was merely delayed would have the
    // chance to appear before the last two checks.
    harness->Step(3);
    EXPECT_TRUE(calls.list.empty());
    EXPECT_TRUE(server->Requests().empty());
}

// A begin reply on a half-set table reaches the caller as API_FIALED, so no match scene opens.
TEST_F(CommandsTest, ABeginReplyWithoutFourSeatsIsAnApiFailure) {
    LogIn();
    // Two seats instead of four, with the local player among them, so the number of seats is what
    // fails. The old maid reply below has no seat list at all.
    server->On("beginSingleGame", [](const nlohmann::json&) {
        return nlohmann::json::parse(R"({"gameTransactionId":5,"seatList":[{"playerId":0},{"playerId":1}]})");
    });
    server->On("beginSingleOldMaid", [](const nlohmann::json&) { return nlohmann::json::parse(R"({})"); });
    Calls calls;
    // The requests themselves are well formed, so both calls return true and are answered; the
    // failure arises when the replies are parsed.
    ASSERT_TRUE(client->BeginSingleGame(3, 0, 0, false, calls.Record("mahjong")));
    ASSERT_TRUE(client->BeginSingleOldMaid(3, 0, 0, 1, false, calls.Record("old maid")));
    ASSERT_TRUE(WaitFor(calls, 2));
    // Results arrive in the order of sending, so index 0 is the mahjong call and index 1 the old
    // maid call.
    EXPECT_EQ(calls.list[0].result, ClientBase::API_FIALED);
    EXPECT_EQ(calls.list[1].result, ClientBase::API_FIALED);
}

}  // namespace
}  // namespace morvane::protocol
