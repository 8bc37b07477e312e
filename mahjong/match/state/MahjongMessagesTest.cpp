// The mahjong messages: every reader from hand-written frames with the checks on server values, the
// rejoin reply, the index rule, the local seat's echoes, and the deal applied to the engine.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/ClientBase.h"
#include "core/RijndaelCrypt.h"
#include "core/TestSettings.h"
#include "mahjong/match/state/Game.h"
#include "mahjong/match/state/GameResult.h"
#include "mahjong/match/state/MahjongSocket.h"
#include "mahjong/match/state/MatchNotices.h"
#include "mahjong/match/state/SuccessOchimodori.h"
#include "mahjong/match/state/TableNotices.h"
#include "mahjong/rules/MJLogicSys.h"
#include "mahjong/testing/OfflineTable.h"
#include "mahjong/testing/SilentSeatActions.h"
#include "standin/MatchFrame.h"

namespace morvane::mahjong {
namespace {

using W = standin::MatchWriter;
using S = MJLogicSys;

ByteBuffer Wrap(const standin::Bytes& bytes) {
    return ByteBuffer(bytes, static_cast<int32_t>(bytes.size()));
}

// A null command alone does not mean a bad frame: some names yield no command by design, and only
// failed tells the two apart.
std::shared_ptr<Command> Parse(const std::string& name, const standin::Bytes& bytes, bool& failed) {
    ByteBuffer b = Wrap(bytes);
    return Game::ParseNoticeCommand(name, b, failed);
}

// One win's fields: seat, 30 fu, 2 han, the payments, then the yaku pairs.
W Win(uint8_t who, std::vector<std::pair<uint8_t, uint8_t>> yaku) {
    W w;
    // The layout is the one MahjongSocket::WriteWin sends: seat, fu, han, the three payments, two
    // counters, then the number of yaku pairs. That number is taken from the list, so a
    // deliberately wrong one has to be written by hand.
    w.Byte(who).Byte(30).Byte(2).Int(2000).Int(2000).Int(0).Byte(0).Byte(0).Byte(
        static_cast<uint8_t>(yaku.size()));
    for (auto [id, han] : yaku) w.Byte(id).Byte(han);
    return w;
}

// Builds a deal with index 1: 136 hidden wall tiles (255), the wall pointer, 14 indicator slots,
// four shorts with the dealer in second place, then name, 14 hand tiles and score for each seat. A
// badSlot from 0 to 13 puts 0x41, which is no tile, into that slot of seat 0; the default -1
// matches no slot.
standin::Bytes Deal(int16_t ptr, int16_t kyoku, int badSlot = -1) {
    W w;
    w.Short(1);
    for (int i = 0; i < 136; ++i) w.Int(255);
    w.Short(ptr);
    for (int i = 0; i < 14; ++i) w.Int(i == 4 ? 3 : 255);  // the first dora indicator: 3 characters
    w.Short(1).Short(kyoku).Short(2).Short(1);
    for (int s = 0; s < 4; ++s) {
        w.Int(s).String8("p");
        // Slots 0 to 12 of seat 0 get i % 9 + 1, which is 1 to 9 and then 1 to 4, so tile 3 is
        // there twice (slots 2 and 11). Slot 13 and the other three hands stay 0. The count checks
        // of TheDealWritesTheEngine rest on this.
        for (int i = 0; i < 14; ++i)
            w.Int(s == 0 && i == badSlot ? 0x41 : (s == 0 && i < 13 ? i % 9 + 1 : 0));
        w.Int(25000 + s * 1000);
    }
    return w.Data();
}

TEST(MahjongMessages, ReadersCheckEveryServerIndex) {
    struct Case {
        const char* what;
        const char* name;
        standin::Bytes bytes;
        bool ok;
    };
    // Refused frames mostly differ from an accepted one in a single value, often just past its
    // limit: seat 4, discard slot 14, draw kind 7, wall pointer 136. Others promise more list
    // entries than the frame has bytes for. A new check on a server value belongs here with a
    // frame on each side of its limit.
    const Case cases[] = {
        {"draw", "noticeTsumohai", W().Short(5).Byte(3).Int(17).Data(), true},
        {"hidden draw", "noticeTsumohai", W().Short(5).Byte(3).Int(255).Data(), true},
        {"draw for seat 4", "noticeTsumohai", W().Short(5).Byte(4).Int(17).Data(), false},
        {"no tile kind", "noticeTsumohai", W().Short(5).Byte(0).Int(0x40).Data(), false},
        {"red six", "noticeTsumohai", W().Short(5).Byte(0).Int(6 | 0x8000).Data(), false},
        {"red five", "noticeTsumohai", W().Short(5).Byte(0).Int(5 | 0x8000).Data(), true},
        {"cut draw", "noticeTsumohai", W().Short(5).Byte(0).Data(), false},
        {"discard", "noticeSutehai",
         W().Short(6).Byte(1).Byte(13).Int(33).Byte(0).Int(900).Byte(2).Byte(0).Byte(2).Data(), true},
        {"discard slot 14", "noticeSutehai",
         W().Short(6).Byte(1).Byte(14).Int(33).Byte(0).Int(0).Byte(0).Data(), false},
        {"hidden discard", "noticeSutehai",
         W().Short(6).Byte(1).Byte(1).Int(255).Byte(0).Int(0).Byte(0).Data(), false},
        {"caller seat 4", "noticeSutehai",
         W().Short(6).Byte(1).Byte(1).Int(33).Byte(0).Int(0).Byte(1).Byte(4).Data(), false},
        {"more callers than bytes", "noticeSutehai",
         W().Short(6).Byte(1).Byte(1).Int(33).Byte(0).Int(0).Byte(200).Byte(1).Data(), false},
        {"chi", "noticeChi", W().Short(7).Byte(1).Byte(3).Byte(4).Int(0).Data(), true},
        {"chi slot 20", "noticeChi", W().Short(7).Byte(1).Byte(3).Byte(20).Int(0).Data(), false},
        {"kan", "noticeAnkan", W().Short(7).Byte(2).Int(49).Int(0).Byte(0).Data(), true},
        {"two rons", "noticeRon",
         W().Short(8).Byte(2).Raw(Win(1, {{1, 1}}).Data()).Raw(Win(2, {{2, 1}}).Data()).Data(), true},
        {"no ron", "noticeRon", W().Short(8).Byte(0).Data(), false},
        {"four rons", "noticeRon", W().Short(8).Byte(4).Raw(Win(1, {{1, 1}}).Data()).Data(), false},
        {"ron by seat 9", "noticeRon", W().Short(8).Byte(1).Raw(Win(9, {{1, 1}}).Data()).Data(), false},
        {"a win without yaku pairs", "noticeHoora", W().Short(8).Raw(Win(0, {}).Data()).Data(), true},
        {"more yaku pairs than bytes", "noticeHoora",
         W().Short(8)
             .Byte(0)
             .Byte(30)
             .Byte(2)
             .Int(1)
             .Int(1)
             .Int(0)
             .Byte(0)
             .Byte(0)
             .Byte(5)
             .Byte(1)
             .Byte(1)
             .Data(),
         false},
        {"draw kind 6", "noticeRyukyoku", W().Short(9).Byte(6).Data(), true},
        {"draw kind 7", "noticeRyukyoku", W().Short(9).Byte(7).Data(), false},
        {"deal", "noticeHaipai", Deal(52, 3), true},
        {"wall pointer 136", "noticeHaipai", Deal(136, 0), false},
        {"hand 4 as dealer", "noticeHaipai", Deal(52, 4), false},
        {"no tile in a hand slot", "noticeHaipai", Deal(52, 0, 2), false},
        {"talk", "noticeTalk", W().Byte(3).Int(12).Data(), true},
        {"talk by seat 5", "noticeTalk", W().Byte(5).Int(12).Data(), false},
        {"shake", "noticeShakeCyalume", W().Byte(1).Byte(2).Int(501).Int(502).Data(), true},
        {"next hand reads nothing", "noticeNextTaikyoku", {}, true},
    };
    for (const Case& c : cases) {
        // Starting from true means an accepted frame passes only if the parser really clears the
        // flag.
        bool failed = true;
        const auto command = Parse(c.name, c.bytes, failed);
        EXPECT_EQ(!failed, c.ok) << c.what;
        EXPECT_EQ(command != nullptr, c.ok) << c.what;
    }
    // These two names are known but yield no command. With failed false,
    // MahjongSocket::ParseCommnad answers true for them and queues nothing, so the connection
    // carries on.
    bool failed = true;
    EXPECT_EQ(Parse("noticeResultViewStatus", {1, 2}, failed), nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Parse("readyToBeginGame", {}, failed), nullptr);
    EXPECT_FALSE(failed);
}

// Three pairs go in and two come out. The list closes up over the dropped id, so yaku 28, third in
// the frame, is found at index 1 and still has its own 3 han.
TEST(MahjongMessages, WinsKeepOnlyKnownYakuAtTheSentHan) {
    bool failed = true;
    auto command =
        Parse("noticeHoora", W().Short(8).Raw(Win(2, {{1, 1}, {30, 1}, {28, 3}}).Data()).Data(), failed);
    auto* hoora = dynamic_cast<NoticeHoora*>(command.get());
    ASSERT_NE(hoora, nullptr);
    EXPECT_EQ(hoora->win.who, 2);
    ASSERT_EQ(hoora->win.yakuList.Count(), 2);  // id 30 is no yaku of the table
    EXPECT_EQ(hoora->win.yakuList.At(1)->yakuId, 28);
    EXPECT_EQ(hoora->win.yakuList.At(1)->han, 3);
    // The sent han is stored for the open hand too, so both fields give the server's value.
    EXPECT_EQ(hoora->win.yakuList.At(1)->naki, 3);
}

// The fields of "noticeMatchingComplete" up to the stamp list.
W MatchingSeats() {
    W w;
    // The four seats differ only in name and first number. The 125 near the end of each is read as
    // an issuiRyoku of 12.5, so that value travels in tenths.
    for (int s = 0; s < 4; ++s) {
        w.String8("u" + std::to_string(s))
            .Int(100 + s)
            .Int(7)
            .Int(0)
            .Int(0)
            .Int(3)
            .Int(0)
            .String8("名前")
            .Int(125)
            .Int(25000);
    }
    return w;
}

TEST(MahjongMessages, MatchingCompleteNeedsTheEventFieldsAndReadsItsTailAsFarAsItGoes) {
    struct Case {
        const char* what;
        standin::Bytes bytes;
        bool ok;
        size_t sticks;
    };
    // The seats are followed by a stamp count of 2 and the ids 11 and 12. Each case begins with
    // these bytes, which is why the stamp and member checks in the loop can be the same for all
    // accepted cases.
    const standin::Bytes head = MatchingSeats().Byte(2).Int(11).Int(12).Data();
    auto with = [&](const W& rest) {
        standin::Bytes b = head;
        b.insert(b.end(), rest.Data().begin(), rest.Data().end());
        return b;
    };
    W sevenSticks;
    sevenSticks.Byte(1).Byte(0).Int(0).Int(0).Int(0).Byte(0).Byte(7);
    // All seven sticks, 501 to 507, are really in the frame, so the list is not cut short. The
    // reader keeps five and still accepts the notice; the surplus is no error.
    for (int i = 0; i < 7; ++i) sevenSticks.Int(501 + i).Int(2);
    const Case cases[] = {
        {"ends after the stamps", head, false, 0},
        {"ends after the home member", with(W().Byte(1).Byte(0).Int(0).Int(0).Int(55)), true, 0},
        // A count beyond the bytes left ends the tail before the list.
        {"a cut stick list", with(W().Byte(1).Byte(0).Int(0).Int(0).Int(55).Byte(0).Byte(2).Int(501).Int(1)),
         true, 0},
        {"more sticks than slots", with(sevenSticks), true, 5},
    };
    for (const Case& c : cases) {
        NoticeMatchingComplete notice;
        ByteBuffer b = Wrap(c.bytes);
        EXPECT_EQ(notice.ParseMessage(b), c.ok) << c.what;
        // Fields are compared only after a successful read; what a refused notice holds by then is
        // not specified here.
        if (!c.ok) continue;
        EXPECT_EQ(notice.cyalumeList.size(), c.sticks) << c.what;
        EXPECT_EQ(notice.shutampList, (std::vector<int>{11, 12})) << c.what;
        EXPECT_FLOAT_EQ(notice.memberInfoList[3].issuiRyoku, 12.5f) << c.what;
    }
}

// A rejoin reply is a list of whole notices followed by a tail of its own. The tail changes the
// stick deck that came with the matching notice, so that notice has to be read first, and a reply
// without it is refused.
TEST(MahjongMessages, RejoinReplyKeepsIndexedNoticesAndReadsItsTail) {
    const standin::Bytes matching = MatchingSeats()
                                        .Byte(0)
                                        .Byte(0)
                                        .Byte(0)
                                        .Int(0)
                                        .Int(0)
                                        .Int(0)
                                        .Byte(0)
                                        .Byte(2)
                                        .Int(501)
                                        .Int(3)
                                        .Int(502)
                                        .Int(1)
                                        .Data();
    const standin::Bytes talk = W().Byte(1).Int(5).Data();
    const standin::Bytes draw = W().Short(3).Byte(1).Int(17).Data();
    W w;
    // The count of four is followed by name, body length and body for each notice. The length lets
    // the reader step from one body to the next.
    w.Short(4);
    w.String8("noticeMatchingComplete").Int(static_cast<int32_t>(matching.size())).Raw(matching);
    w.String8("noticeTalk").Int(static_cast<int32_t>(talk.size())).Raw(talk);
    w.String8("noticeTsumohai").Int(static_cast<int32_t>(draw.size())).Raw(draw);
    w.String8("noticeTsumohai").Int(static_cast<int32_t>(draw.size())).Raw(draw);
    // Time bank 12.5 s, basic time, quick discards; stick states, owned counts, sticks switched on.
    w.Short(12500).Short(5000).Short(0).Byte(2).Byte(1).Byte(2).Byte(1).Int(501).Int(2).Byte(2).Byte(0).Byte(
        7);
    SuccessOchimodori data;
    ByteBuffer b = Wrap(w.Data());
    ASSERT_TRUE(data.ParseMessage(b));
    ASSERT_NE(data.matchingComplete, nullptr);
    // Of the four notices, the matching one goes to matchingComplete and the talk, which has no
    // index, is left out. Both draws stay although they share index 3: repeats are not filtered
    // while the reply is read.
    EXPECT_EQ(data.commandList.size(), 2u);
    EXPECT_FLOAT_EQ(data.remainChoukoTime, 12.5f);
    const auto& sticks = data.matchingComplete->cyalumeList;
    ASSERT_EQ(sticks.size(), 2u);
    EXPECT_EQ(sticks[0].state, 1);
    EXPECT_EQ(sticks[1].state, 2);
    // The tail lists stick 501 with an owned count of 2, which wins over the 3 sent beside it in
    // the matching notice.
    EXPECT_EQ(sticks[0].cyalumeCnt, 2);
    // Index 7 lies outside the deck of two.
    EXPECT_EQ(data.cyalumeActive, std::vector<int>{0});

    // The single draw in this reply is well formed; the reply is refused because no matching
    // notice came with it.
    W noMatching;
    noMatching.Short(1).String8("noticeTsumohai").Int(static_cast<int32_t>(draw.size())).Raw(draw);
    SuccessOchimodori without;
    ByteBuffer nb = Wrap(noMatching.Data());
    EXPECT_FALSE(without.ParseMessage(nb));

    W lying;
    // The draw's body is 7 bytes long (a short, a byte and an int), while the frame announces
    // 5000.
    lying.Short(1).String8("noticeTsumohai").Int(5000).Raw(draw);
    SuccessOchimodori cut;
    ByteBuffer lb = Wrap(lying.Data());
    EXPECT_FALSE(cut.ParseMessage(lb));
}

TEST(MahjongMessages, EndOfMatchResultIsDecipheredOrLeftEmpty) {
    static testing::ScratchDataFolder folder;
    // Parse is handed no key, so the client is configured beforehand with the same key the cipher
    // below seals with.
    ClientBase::Configure({testing::kTestPassKey, "", "test"});
    RijndaelCrypt cipher(testing::kTestPassKey);
    const auto sealed =
        cipher.Encrypt(R"({"ranking1stIndex":2,"ranking1stTenbo":41000,"ranking2ndIndex":0})");
    ASSERT_TRUE(sealed);
    bool failed = true;
    auto command = Parse("noticeSyukyoku", W().Short(40).String32(*sealed).Data(), failed);
    auto* end = dynamic_cast<NoticeSyukyoku*>(command.get());
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->resultJson, nullptr);
    // Second place names seat 0 without points, so its score is set to a value that occurs nowhere
    // in the JSON. Third and fourth place are not named at all and therefore also read as seat 0
    // with 18000.
    S::STATUS_SCORE[0] = 18000;
    GameResult result;
    EXPECT_TRUE(result.ParseJSON(*end->resultJson));
    EXPECT_EQ(result.seatIndexes[0], 2);
    EXPECT_EQ(result.points[0], 41000);
    // No points for second place: the current score of the seat named for it.
    EXPECT_EQ(result.points[1], 18000);

    // Text that cannot be deciphered does not fail the frame. The end notice still arrives, with a
    // null resultJson, and GameController::SyukyokuWithResult then raises the end event with an
    // unparsed result, so the match ends either way.
    command = Parse("noticeSyukyoku", W().Short(40).String32("not base64!").Data(), failed);
    ASSERT_FALSE(failed);
    EXPECT_EQ(dynamic_cast<NoticeSyukyoku*>(command.get())->resultJson, nullptr);
}

TEST(MahjongMessages, TimesGoOutInMillisecondsAndUnlimitedAsTheSmallestInt) {
    // 12.3456 s is 12345.6 ms; the fraction is cut off, where rounding would give 12346.
    EXPECT_EQ(MahjongSocket::TimeMs(12.3456f), 12345);
    EXPECT_EQ(MahjongSocket::TimeMs(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(MahjongSocket::TimeMs(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The match state's table with four seats; the seats' decisions go nowhere.
class NoticeTable : public ::testing::Test {
protected:
    // Static because it runs in the initializer of table_, before the fixture is complete. Game is
    // one object for the whole process, and a last index left by an earlier test would make
    // ExecuteNotice drop this test's low-numbered notices, so it is set back to 0.
    static Game& Fresh() {
        Game& game = Game::Instance();
        game.Clear();
        game.lastCommandIndex = 0;
        return game;
    }
    // Declared before table_, which takes its address: members are built in this order and
    // destroyed in reverse, so the seat actions outlive the table.
    test::SilentSeatActions silent_;
    test::OfflineTable table_{&silent_, {.match = &Fresh()}};
};

TEST_F(NoticeTable, TheDealWritesTheEngine) {
    bool failed = true;
    auto deal = Parse("noticeHaipai", Deal(52, 3), failed);
    ASSERT_NE(deal, nullptr);
    EXPECT_TRUE(Game::Instance().ExecuteNotice(*deal, table_.gc()));
    EXPECT_EQ(S::BA, 1);
    EXPECT_EQ(S::OYA, 3);
    // The turn starts with the dealer, so the one kyoku value of 3 shows up in both OYA and WHO.
    EXPECT_EQ(S::WHO, 3);
    EXPECT_EQ(S::honba, 2);
    EXPECT_EQ(S::taku_ree, 1);
    EXPECT_EQ(S::STATUS_SCORE[2], 27000);
    EXPECT_EQ(S::TEHAI[0][1], 2);
    // One 3 characters is the dora indicator and two are in the local hand.
    EXPECT_EQ(S::HAI_COUNT[0][3], 1);
    // Each seat counts the tiles it cannot see. Seat 0 has 4 - 1 - 2 = 1 left, while seat 1 does
    // not know seat 0's hand and takes off only the indicator: 4 - 1 = 3.
    EXPECT_EQ(S::HAI_COUNT[1][3], 3);
}

TEST_F(NoticeTable, IndexRuleDropsRepeatsButNotTheDealOrTheEnd) {
    Game& game = Game::Instance();
    bool failed = true;
    auto deal = Parse("noticeHaipai", Deal(52, 0), failed);
    auto draw = Parse("noticeTsumohai", W().Short(5).Byte(0).Int(17).Data(), failed);
    auto again = Parse("noticeTsumohai", W().Short(5).Byte(0).Int(18).Data(), failed);
    auto next = Parse("noticeNextTaikyoku", {}, failed);
    ASSERT_TRUE(deal && draw && again && next);
    EXPECT_TRUE(game.ExecuteNotice(*deal, table_.gc()));
    EXPECT_TRUE(game.ExecuteNotice(*draw, table_.gc()));
    // The tile differs from the first draw (18 against 17), but only the index is compared, and 5
    // has already run.
    EXPECT_FALSE(game.ExecuteNotice(*again, table_.gc()));
    // This notice has an empty body and so brings no index from the server; with 5 as the last
    // index it is dropped as well.
    EXPECT_FALSE(game.ExecuteNotice(*next, table_.gc()));
    EXPECT_EQ(game.lastCommandIndex, 5);
    // A deal with a lower index still runs and lowers the last index.
    EXPECT_TRUE(game.ExecuteNotice(*deal, table_.gc()));
    EXPECT_EQ(game.lastCommandIndex, 1);
}

TEST_F(NoticeTable, LocalEchoesOnlyActWhenTheClientDidNotAlready) {
    // Fills the hands locally, without a notice, so lastCommandIndex is still 0 when the first
    // echo is built.
    table_.field().Haipai();
    Game& game = Game::Instance();
    const int me = table_.field().myPlayerIndex;
    S::TEHAI[me][13] = 17;
    // The index is worked out at each call as one above the last executed, so the index rule lets
    // every echo through and the test sees only how the echo itself behaves.
    auto echo = [&](int index, int tile) {
        bool failed = true;
        return Parse("noticeSutehai",
                     W().Short(static_cast<int16_t>(game.lastCommandIndex + 1))
                         .Byte(static_cast<uint8_t>(me))
                         .Byte(static_cast<uint8_t>(index))
                         .Int(tile)
                         .Byte(0)
                         .Int(0)
                         .Byte(0)
                         .Data(),
                     failed);
    };
    // The server discarded for the player: the drawn tile is still held, so the echo acts.
    ASSERT_TRUE(game.ExecuteNotice(*echo(13, 17), table_.gc()));
    EXPECT_EQ(S::TEHAI[me][13], 0);
    // The mask keeps the tile kind in the low six bits and drops flags stored above it, such as
    // the 0x8000 of a red five.
    EXPECT_EQ(S::SUTEHAI[me][0] & 0x3F, 17);
    // The player's own discard, already applied: its echo changes nothing.
    S::TEHAI[me][13] = 18;
    ASSERT_TRUE(table_.gc().Sutehai(me, 13));
    ASSERT_TRUE(game.ExecuteNotice(*echo(13, 18), table_.gc()));
    // Slot 0 holds the server's discard and slot 1 the player's own. A tile in slot 2 would mean
    // that the echo had discarded a second time.
    EXPECT_EQ(S::SUTEHAI[me][2], 0);

    bool failed = true;
    auto kan = Parse("noticeAnkan",
                     W().Short(static_cast<int16_t>(game.lastCommandIndex + 1))
                         .Byte(static_cast<uint8_t>(me))
                         .Int(S::TEHAI[me][0])
                         .Int(0)
                         .Byte(0)
                         .Data(),
                     failed);
    // A true answer says only that the index rule let the notice run. That the echo took no tiles
    // shows in the hand, so it is copied beforehand and compared as a whole.
    const auto before = S::TEHAI[me];
    ASSERT_TRUE(game.ExecuteNotice(*kan, table_.gc()));
    EXPECT_EQ(S::TEHAI[me], before);
}

}  // namespace
}  // namespace morvane::mahjong
