// The online seat-action routing and the mahjong writers, byte for byte as the match server receives
// them: what is applied at once, what only goes out, and what neither.
#include "mahjong/match/input/NetworkInputManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "core/GameData.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/SilentSeatActions.h"
#include "platform/testing/Harness.h"
#include "standin/MatchServer.h"

namespace morvane::mahjong {
namespace {

using namespace std::chrono_literals;
using W = standin::MatchWriter;
using S = MJLogicSys;

// The Game singleton outlives a test, so it is cleared before each fixture builds its table on it.
Game& Fresh() {
    Game& game = Game::Instance();
    game.Clear();
    return game;
}

class NetworkRouting : public ::testing::Test {
protected:
    // The scripted server accepts the login and then stays silent, so a change a test sees at the
    // table was applied locally and not by a notice.
    void SetUp() override {
        SocketClientBase::Configure("Nr", 2000ms);
        ASSERT_TRUE(server.Start());
        server.AddSession({standin::MatchStep::Expect("authenticate"),
                           standin::MatchStep::SendSuccessAuthenticate(standin::ScrambleLevel::Level1,
                                                                       standin::DigestType::MD5, "n"),
                           standin::MatchStep::Silence(5s)});
        GameData& data = GameData::Instance();
        data.multiServerIp = server.Host();
        data.multiServerPort = server.Port();
        data.useHeartCnt = 0;
        data.coinUpTicketId = 3;
        socket = MahjongSocket::Create();
        ASSERT_NE(socket, nullptr);
        // However slowly the frames go, only the messages under test go out.
        socket->useServerKeepAlive = false;
        socket->StartMatching(MahjongSocket::kGameType, {});
        // Waits for authenticate and matching, the two messages that Sent later cuts off the
        // front.
        ASSERT_TRUE(harness.StepUntil([&] { return Received().size() == 2; }));
        // No scene is given, so timer stops show up in the counter of the table's own scene.
        input.Init(&table.gc(), nullptr);
    }
    void TearDown() override {
        socket->Disconnect();
        harness.Step();
    }

    std::vector<standin::MatchMessage> Received() { return server.Received(1); }
    // The messages after authenticate and matching, once `count` of them have arrived.
    std::vector<standin::MatchMessage> Sent(size_t count) {
        // Waits for at least count messages but returns whatever has come after the first two, so
        // a surplus message that has arrived fails the caller's size check.
        EXPECT_TRUE(harness.StepUntil([&] { return Received().size() >= count + 2; }, 5.0));
        auto all = Received();
        return {all.begin() + 2, all.end()};
    }

    standin::MatchServer server{{.keyText = "Nr"}};
    platform::testing::Harness harness;
    MahjongSocket* socket = nullptr;
    test::SilentSeatActions silent;
    test::OfflineTable table{&silent, {.match = &Fresh()}};
    NetworkInputManager input;
};

// SetUp sets ticket 3 and a heart count of 0: the ticket fills the first four bytes, and the short
// at offset 24 is raised to 1.
TEST_F(NetworkRouting, MatchingCarriesTheEntryAndAHeartBetOfAtLeastOne) {
    const auto matching = Received()[1];
    EXPECT_EQ(matching.name, "matching");
    EXPECT_TRUE(matching.flagged);
    EXPECT_EQ(matching.fields.size(), 39u);
    EXPECT_EQ(std::vector<uint8_t>(matching.fields.begin(), matching.fields.begin() + 4),
              (W().Int(3).Data()));
    EXPECT_EQ(std::vector<uint8_t>(matching.fields.begin() + 24, matching.fields.begin() + 26),
              (W().Short(1).Data()));
}

TEST_F(NetworkRouting, EachActionIsAppliedWhereAllowedAndSent) {
    table.field().Haipai();
    // The expected values need a local seat other than 1, 2 and 3, whose time banks are
    // overwritten below.
    const int me = table.field().myPlayerIndex;
    S::WHO = me;
    // Time banks are in seconds and go out as whole milliseconds, cut off: 12.3456 becomes 12345
    // and 0.0009 becomes 0, while infinity is expected as the smallest 32-bit integer.
    table.P(me).time_long = 12.3456f;
    table.P(1).time_long = std::numeric_limits<float>::infinity();
    table.P(2).time_long = 0;
    table.P(3).time_long = 0.0009f;  // below a millisecond
    const int before = table.scene.timerStops;

    input.Sutehai(me, 14);  // no such slot: neither applied nor sent
    EXPECT_EQ(table.scene.timerStops, before);
    const int tile = S::TEHAI[me][3];
    input.Sutehai(me, 3);
    // The discard lies on the table at once, without an answer from the server; only the low six
    // bits are compared, so flags above them may differ.
    EXPECT_EQ(S::SUTEHAI[me][0] & 0x3F, tile & 0x3F);
    input.Chi(1, 2, 3);
    input.Pon(2);
    input.Minkan(3);
    input.FuroCancel(me);  // the acting seat passes on nothing
    input.FuroCancel(2);
    const int stops = table.scene.timerStops;
    input.NextTaikyoku();
    EXPECT_EQ(table.scene.timerStops, stops);
    input.Do99(me);
    input.Tsumohai(2);
    socket->SendTalk(7);
    socket->SendSwitchCyalume(1, true);
    socket->SendReadyToBeginGame();

    struct Want {
        const char* name;
        std::vector<uint8_t> fields;
    };
    const uint8_t m = static_cast<uint8_t>(me);
    // In call order. Both cancelFuro entries carry the local seat and its time although seat 2 was
    // named, the first from FuroCancel(2) and the second from Tsumohai(2).
    const Want want[] = {
        {"sutehai", W().Byte(m).Byte(3).Byte(0).Int(12345).Short(0).Data()},
        {"chi", W().Byte(1).Byte(2).Byte(3).Int(std::numeric_limits<int32_t>::min()).Short(0).Data()},
        {"pon", W().Byte(2).Int(0).Short(0).Data()},
        {"minkan", W().Byte(3).Int(0).Short(0).Data()},
        {"cancelFuro", W().Byte(m).Int(12345).Short(0).Data()},
        {"nextTaikyoku", {}},
        {"ryukyoku", W().Byte(6).Short(0).Data()},
        {"cancelFuro", W().Byte(m).Int(12345).Short(0).Data()},
        {"talk", W().Int(7).Data()},
        {"switchCyalume", W().Byte(1).Byte(1).Data()},
        {"readyToBeginGame", {}},
    };
    const auto sent = Sent(std::size(want));
    ASSERT_EQ(sent.size(), std::size(want));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].name, want[i].name) << i;
        EXPECT_EQ(sent[i].fields, want[i].fields) << want[i].name;
    }
    // NextTaikyoku was already seen to stop nothing and the direct socket calls bypass the input
    // manager, so both stops come from Do99 and Tsumohai.
    EXPECT_EQ(table.scene.timerStops, stops + 2);
}

TEST_F(NetworkRouting, WinsAreEvaluatedHereAndReported) {
    table.field().Haipai();
    const int me = table.field().myPlayerIndex;
    S::WHO = me;
    input.Hoora(me);
    input.Ron(me);
    const auto sent = Sent(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "hoora");
    EXPECT_EQ(sent[1].name, "ron");
    // who, fu, han, three payments, sticks, limit, the yaku pairs, then the discarder for a ron.
    ASSERT_GE(sent[0].fields.size(), 20u);
    // Byte 17 counts the yaku pairs: 18 bytes up to and including it, two per pair and two at the
    // end, so a win without yaku has the 20 bytes checked above.
    const size_t pairs = sent[0].fields[17];
    EXPECT_EQ(sent[0].fields.size(), 18 + 2 * pairs + 2);
    EXPECT_EQ(sent[1].fields.size(), sent[0].fields.size() + 1);
}

}  // namespace
}  // namespace morvane::mahjong
