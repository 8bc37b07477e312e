/*
 * Checks the byte layout of match messages in both directions: what BabanukiMessages writes, and
 * what the notice and connection classes read. Bytes builds a frame by hand, field by field, so an
 * expected layout does not come from the code under test. Notice tests pass such a frame to
 * Game::ParseNoticeCommand together with a notice name; a null result means the name yields no
 * command, while Parsed() false means the fields were refused. Connection tests construct the
 * message from the buffer directly, and two of them share MatchingComplete as their sample frame.
 */
#include <gtest/gtest.h>

#include "babanuki/model/BabanukiMessages.h"
#include "babanuki/model/ConnectionMessages.h"
#include "babanuki/model/Game.h"
#include "babanuki/model/Notices.h"
#include "match/net/ByteBuffer.h"

namespace morvane::babanuki {
namespace {

// Hand-written message fields, big-endian as on the wire.
struct Bytes {
    std::vector<uint8_t> v;
    Bytes& B(int x) {
        v.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    Bytes& S(int x) { return B(x >> 8).B(x); }
    Bytes& I(int32_t x) { return B(x >> 24).B(x >> 16).B(x >> 8).B(x); }
    // A length byte, then the characters, so text over 255 bytes would get a wrapped length.
    Bytes& S8(const std::string& s) {
        B(static_cast<int>(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Raw(const Bytes& other) {
        v.insert(v.end(), other.v.begin(), other.v.end());
        return *this;
    }
    ByteBuffer Buffer() const { return ByteBuffer(v, static_cast<int32_t>(v.size())); }
};

// Cuts at write_pointer, so storage beyond the last written byte takes no part in the comparison.
std::vector<uint8_t> Written(const ByteBuffer& b) {
    return {b.buffer().begin(), b.buffer().begin() + b.write_pointer()};
}

TEST(BabanukiMessages, WritersByteForByte) {
    ByteBuffer turnEnd;
    BabanukiMessages::WriteTurnEnd(turnEnd, {101, 102, 103, 104, 105, 106, 500}, {2, 5}, 12.3456f);
    Bytes want;
    // The hand comes first, with a byte count and four bytes per card, then the marked positions
    // with one byte each. The time closes the message in thousandths, cut and not rounded: 12.3456
    // becomes 12345.
    want.B(7);
    for (int32_t id : {101, 102, 103, 104, 105, 106, 500}) want.I(id);
    want.B(2).B(2).B(5).I(12345);
    EXPECT_EQ(Written(turnEnd), want.v);

    ByteBuffer take;
    BabanukiMessages::WriteTakeCard(take, 3, std::numeric_limits<float>::infinity());
    // Infinity has no integer value and a plain cast of it is undefined in C++, so a fixed value
    // is expected: the smallest int32.
    EXPECT_EQ(Written(take), Bytes().I(3).I(std::numeric_limits<int32_t>::min()).v);

    ByteBuffer matching;
    BabanukiMessages::WriteMatching(matching, {11, 12, 3, 4, 5, 6, 7, true, 150});
    EXPECT_EQ(Written(matching), Bytes().I(11).I(12).B(3).I(4).I(5).I(6).I(7).B(1).I(150).v);

    ByteBuffer other;
    BabanukiMessages::WriteTime(other, -0.0019f);
    BabanukiMessages::WriteTalk(other, 77);
    BabanukiMessages::WriteSwitchCyalume(other, 2, false);
    // Truncation goes towards zero: -0.0019 is -1.9 thousandths and is sent as -1, not -2. The
    // three writers share one buffer, so each must append after the one before.
    EXPECT_EQ(Written(other), Bytes().I(-1).I(77).B(2).B(0).v);
}

TEST(BabanukiNotices, ReadsTheGameNotices) {
    auto read = [](const std::string& name, const Bytes& fields) {
        ByteBuffer b = fields.Buffer();
        return Game::ParseNoticeCommand(name, b);
    };

    // After the index 9 come seat 2, the shuffle flag, two marks at positions 0 and 3, then 255 as
    // the byte for no seat, and glasses state 1.
    auto turn = read("noticeTurnPlayer", Bytes().S(9).B(2).B(1).B(2).B(0).B(3).B(255).B(1));
    auto* t = dynamic_cast<NoticeTurnPlayer*>(turn.get());
    ASSERT_TRUE(t && t->Parsed());
    EXPECT_EQ(t->commandIndex, 9);
    EXPECT_EQ(t->who, 2);
    EXPECT_TRUE(t->canShuffle);
    EXPECT_EQ(*t->appealIndexList, (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(t->from, -1);  // the arrange step
    EXPECT_EQ(read("noticeTurnPlayer", Bytes().S(9).B(2).B(0).B(0).B(3).B(0)).get()->Parsed(), true);

    // The count before the dropped cards is of codes, not pairs: 4 covers 101 with 201 and 113
    // with 213.
    auto take = read("noticeTakeCard", Bytes().S(1).B(0).B(0).I(113).B(4).I(101).I(201).I(113).I(213).B(3));
    auto* k = dynamic_cast<NoticeTakeCard*>(take.get());
    ASSERT_TRUE(k && k->Parsed());
    EXPECT_EQ(k->dropCardList, (std::vector<int32_t>{101, 201, 113, 213}));
    EXPECT_EQ(k->from, 3);

    // The deal counts its hands in four bytes, while the take and shuffle notices use one.
    auto deal = read("noticeDealCard", Bytes().S(0).I(2).I(101).I(500).I(1).I(201).I(0).I(0).B(3));
    auto* d = dynamic_cast<NoticeDealCard*>(deal.get());
    ASSERT_TRUE(d && d->Parsed());
    EXPECT_EQ(d->deck[0], (std::vector<int32_t>{101, 500}));
    EXPECT_EQ(d->startPlayerIndex, 3);

    auto shuffle = read("noticeShuffleCard", Bytes().S(4).B(1).B(3).B(1).I(102).B(0).B(0).B(1).I(202));
    auto* s = dynamic_cast<NoticeShuffleCard*>(shuffle.get());
    ASSERT_TRUE(s && s->Parsed());
    EXPECT_EQ(s->type, 3);
    EXPECT_EQ(s->deck[3], (std::vector<int32_t>{202}));

    auto end = read("noticeTurnEnd", Bytes().S(5).B(1).B(2).I(101).I(500).B(1).B(1).B(1));
    auto* e = dynamic_cast<NoticeTurnEnd*>(end.get());
    ASSERT_TRUE(e && e->Parsed());
    EXPECT_EQ(e->appealIndexList, (std::vector<int32_t>{1}));

    // State and place alternate seat by seat: (1,2) (0,0) (1,1) (0,0). A place of 0 is accepted.
    auto ranking = read("noticeRanking", Bytes().S(6).B(1).B(2).B(0).B(0).B(1).B(1).B(0).B(0));
    auto* r = dynamic_cast<NoticeRanking*>(ranking.get());
    ASSERT_TRUE(r && r->Parsed());
    EXPECT_EQ(r->ranking, (std::array<int32_t, 4>{2, 0, 1, 0}));

    // Talk and shake frames carry no index, so the seat is the very first byte.
    auto talk = read("noticeTalk", Bytes().B(1).I(300));
    EXPECT_TRUE(dynamic_cast<NoticeTalk*>(talk.get()) && talk->Parsed());
    auto shake = read("noticeShakeCyalume", Bytes().B(3).B(2).I(501).I(510));
    ASSERT_TRUE(shake->Parsed());
    EXPECT_EQ(static_cast<NoticeShakeCyalume&>(*shake).cyalumeIdList, (std::vector<int32_t>{501, 510}));
    EXPECT_TRUE(read("noticeBeginGame", Bytes())->Parsed());
    // These eight bytes are a complete player list, yet no command comes back, just as for an
    // unknown name.
    EXPECT_EQ(read("noticePlayerList", Bytes().B(1).B(1).B(1).B(1).B(0).B(0).B(0).B(0)), nullptr);
    EXPECT_EQ(read("noticeSomethingElse", Bytes()), nullptr);
}

// A refused notice must come back as an object with Parsed() false. Null is the answer for names
// that yield no command, so the two outcomes are asserted apart.
TEST(BabanukiNotices, FailsWhatTheServerCannotHaveMeant) {
    const struct {
        const char* name;
        Bytes fields;
    } cases[] = {
        {"noticeTurnPlayer", Bytes().S(1).B(4).B(0).B(0).B(0).B(0)},              // seat 4
        {"noticeTurnPlayer", Bytes().S(1).B(1).B(0).B(1).B(27).B(0).B(0)},        // position outside any hand
        {"noticeTurnPlayer", Bytes().S(1).B(1).B(0)},                             // cut short
        {"noticeTakeCard", Bytes().S(1).B(0).B(0).I(114).B(0).B(1)},              // no such card
        {"noticeTakeCard", Bytes().S(1).B(0).B(0).I(101).B(28).B(1)},             // more drops than cards
        {"noticeDealCard", Bytes().S(0).I(-1).I(0).I(0).I(0).B(0)},               // negative count
        {"noticeDealCard", Bytes().S(0).I(2).I(101).I(101).I(0).I(0).I(0).B(0)},  // a card twice
        {"noticeDealCard", Bytes().S(0).I(1).I(101).I(0).I(0).I(0).B(4)},         // no such start seat
        {"noticeTurnEnd", Bytes().S(0).B(0).B(1).I(101).B(1).B(1).B(0)},          // mark past the hand
        {"noticeShuffleCard", Bytes().S(0).B(0).B(1).B(1).I(101).B(1).I(101).B(0).B(0)},  // a card twice
        {"noticeRanking", Bytes().S(0).B(0).B(5).B(0).B(0).B(0).B(0).B(0).B(0)},          // place 5
        {"noticeUseJokerGlasses", Bytes().S(0).B(9).B(2)},
        {"noticeTalk", Bytes().B(4).I(1)},
        {"noticeGameResult", Bytes().S(0).I(100)},  // text longer than the frame
    };
    for (const auto& c : cases) {
        ByteBuffer b = c.fields.Buffer();
        auto notice = Game::ParseNoticeCommand(c.name, b);
        ASSERT_NE(notice, nullptr) << c.name;
        EXPECT_FALSE(notice->Parsed()) << c.name;
    }
}

// Framing and content are judged apart: the length 4 matches the four bytes, so the notice parses
// although they yield no result. A length of 100 with no bytes behind it, as in the test above,
// fails.
TEST(BabanukiNotices, AnUndecipherableResultStillEndsTheMatch) {
    ByteBuffer b = Bytes().S(3).I(4).Raw(Bytes().B('a').B('b').B('c').B('d')).Buffer();
    auto notice = Game::ParseNoticeCommand("noticeGameResult", b);
    ASSERT_TRUE(notice->Parsed());
    EXPECT_EQ(static_cast<NoticeGameResult&>(*notice).resultJson, nullptr);
}

// One member record. The test below reads 1525 back as 152.5, so that field counts tenths.
Bytes Member(const std::string& userId, int32_t userType) {
    return Bytes().S8(userId).I(11).I(12).I(13).I(14).I(15).I(userType).S8("name").I(1525).I(1).I(2);
}

// Seats 1 and 2 carry user types 5 and 100000001, which make the two presence flags true in
// InitMultiPlay. Without the tail the frame ends right after guide id 33.
Bytes MatchingComplete(bool withTail) {
    Bytes b;
    b.Raw(Member("u0", 0)).Raw(Member("me", 5)).Raw(Member("u2", 100000001)).Raw(Member("u3", 0));
    b.B(2).I(7).I(8).B(1).B(8).I(33);
    // The deck in the tail has two entries of id and count: (501, 3) and (502, 1).
    if (withTail) b.B(1).I(99).B(2).I(501).I(3).I(502).I(1);
    return b;
}

TEST(BabanukiConnection, MatchingCompleteWithAndWithoutItsTail) {
    ByteBuffer full = MatchingComplete(true).Buffer();
    NoticeMatchingComplete m(full);
    ASSERT_TRUE(m.Parsed());
    ASSERT_EQ(m.memberInfoList.size(), 4u);
    EXPECT_EQ(m.memberInfoList[1].userId, "me");
    EXPECT_FLOAT_EQ(m.memberInfoList[1].issuiRyoku, 152.5f);
    EXPECT_EQ(m.shutampList, (std::vector<int32_t>{7, 8}));
    EXPECT_TRUE(m.isBonusTime);
    EXPECT_EQ(m.basicEventType, 8);
    EXPECT_EQ(m.guideMemberId, 33);
    ASSERT_EQ(m.cyalumeDeck.size(), 2u);
    EXPECT_EQ(m.cyalumeDeck[1].cyalumeId, 502);

    // Ending before the tail is not an error; it just leaves the deck empty.
    ByteBuffer shortOne = MatchingComplete(false).Buffer();
    NoticeMatchingComplete s(shortOne);
    EXPECT_TRUE(s.Parsed());
    EXPECT_TRUE(s.cyalumeDeck.empty());

    Game game;
    // Set to 0 first, so that the 33 below can only come from InitMultiPlay.
    game.guideMemberId = 0;
    game.InitMultiPlay(m);
    EXPECT_TRUE(game.isOnlineMulti && game.enableTimer);
    EXPECT_TRUE(game.isHonninPresent);
    EXPECT_TRUE(game.isGeininPresent);
    EXPECT_EQ(game.guideMemberId, 33);
}

// A rejoin frame nests whole notices: a count, then for each its name, a four-byte length and that
// many bytes. The matching result goes to its own member, and the indexed turn notice goes to
// commandList.
TEST(BabanukiConnection, RejoinWithItsTails) {
    Bytes matching = MatchingComplete(true);
    Bytes turn = Bytes().S(4).B(1).B(0).B(0).B(0).B(0);
    Bytes b;
    b.S(3);
    b.S8("noticeMatchingComplete").I(static_cast<int32_t>(matching.v.size())).Raw(matching);
    b.S8("noticeTurnPlayer").I(static_cast<int32_t>(turn.v.size())).Raw(turn);
    // The length 5 is one seat byte and a four-byte stamp id. It must be right even for a notice
    // that is dropped, as the next field starts behind it.
    b.S8("noticeTalk").I(5).B(0).I(1);  // not an indexed notice: not kept
    // Remaining times as 16-bit thousandths: 20000 is 20 seconds and 3000 is 3.
    b.S(20000).S(3000);
    // Two states, then three pairs of id and count. They overwrite the deck of the matching result
    // by position, so entry 0 changes from 501 to 505.
    b.B(2).B(1).B(2).B(3).I(505).I(9).I(506).I(4).I(507).I(1);  // the third pair has no deck entry
    // A state list with the single entry 0, then two turns left for the glasses.
    b.B(1).B(0).B(2);
    ByteBuffer buffer = b.Buffer();
    SuccessOchimodori r(buffer);
    ASSERT_TRUE(r.Parsed());
    ASSERT_EQ(r.commandList.size(), 1u);
    EXPECT_EQ(r.commandList[0]->commandIndex, 4);
    EXPECT_FLOAT_EQ(r.remainChoukoTime, 20.0f);
    EXPECT_FLOAT_EQ(r.remainBasicTime, 3.0f);
    const auto& deck = r.noticeMatchingComplete->cyalumeDeck;
    EXPECT_EQ(deck[0].cyalumeId, 505);
    EXPECT_EQ(deck[0].state, 1);
    EXPECT_EQ(deck[1].cyalumeCnt, 4);
    EXPECT_EQ(r.cyalumeState, (std::vector<int32_t>{0}));
    EXPECT_EQ(r.remainJokerGlassesTurn, 2);

    // Nothing to replay, but the matching result: still a rejoin.
    Bytes empty;
    empty.S(1)
        .S8("noticeMatchingComplete")
        .I(static_cast<int32_t>(matching.v.size()))
        .Raw(matching)
        .S(0)
        .S(0);
    // The frame stops after the two times, so the tails that follow them may be missing.
    ByteBuffer e = empty.Buffer();
    SuccessOchimodori nothing(e);
    EXPECT_TRUE(nothing.Parsed());
    EXPECT_TRUE(nothing.commandList.empty());

    // Without the matching result the rejoin cannot start.
    ByteBuffer none = Bytes().S(0).S(0).S(0).Buffer();
    EXPECT_FALSE(SuccessOchimodori(none).Parsed());
}

TEST(BabanukiConnection, MatchingErrorAndKeepAlive) {
    ByteBuffer m = Bytes().B(2).B(4).Buffer();
    noticeMatching progress(m);
    EXPECT_TRUE(progress.Parsed());
    EXPECT_EQ(progress.max, 4);
    ByteBuffer e = Bytes().B(1).I(1230).B(2).S8("oops").Buffer();
    NoticeError error(e);
    EXPECT_TRUE(error.Parsed());
    EXPECT_EQ(error.resultCode, 1230);
    EXPECT_EQ(error.dialogMsg, "oops");
    // The keep-alive looks at its byte: a frame of the right size still fails when the value is 3.
    ByteBuffer k = Bytes().B(3).Buffer();
    EXPECT_FALSE(ClientKeepAlive(k).Parsed());
}

}  // namespace
}  // namespace morvane::babanuki
