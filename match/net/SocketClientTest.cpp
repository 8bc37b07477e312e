/*
 * Checks the match connection on its own, without a game or scene: how bytes become messages, how
 * scrambling is agreed and applied, and that the end of a connection is reported once. A scripted
 * server talks to the client over a real socket, while Pump plays the main thread by calling
 * Update until a condition holds. Update hands the reports to Recorder, which reads each message
 * with GetCommand and passes the authentication reply to InitCrypt, so later messages use the
 * agreed key. The last two tests need no connection and feed buffers straight to these two
 * methods.
 */
#include "match/net/SocketClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/net/Reachability.h"
#include "standin/MatchServer.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using S = standin::MatchStep;

const std::string kKeyText = "Zq";
// The server picks the seed and sends it in successAuthenticate; both sides then hash the key text
// and the seed in that order to get the same key.
const std::string kSeed = "s33d";
// Digests of "Zqs33d", the key text followed by the seed.
const Bytes kMd5 = {0x28, 0x38, 0x26, 0xa7, 0x4f, 0x71, 0xec, 0x4b,
                    0xd3, 0x2b, 0x67, 0xe8, 0x35, 0x0c, 0xa8, 0x09};
const Bytes kSha256Head = {0x85, 0x92, 0xe9, 0x02, 0xfe, 0x74, 0xbf, 0x70, 0x4a, 0x8d, 0xea, 0x55, 0x63};
const Bytes kSha512Head = {0x51, 0x61, 0x3b, 0x99};

ByteBuffer Wrap(Bytes bytes) {
    // Taken before the bytes are moved: the order in which arguments are evaluated is not fixed,
    // so reading the size inside the call could give 0.
    const auto n = static_cast<int32_t>(bytes.size());
    return ByteBuffer(std::move(bytes), n);
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes Text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// The fields of "successAuthenticate" as the server sends them.
ByteBuffer Authenticated(uint8_t level, uint8_t type, const std::string& seed) {
    // The seed's length takes one byte, so a seed may have at most 255. Authenticated(1, 1,
    // "s33d") gives 1, 1, 4 and then the four letters.
    return Wrap(Cat({{level, type, static_cast<uint8_t>(seed.size())}, Text(seed)}));
}

// One message as the handler saw it. The update number shows whether two messages came out of the
// same Update call, and rest holds the bytes left after the name.
struct Received {
    int update;
    std::string name;
    Bytes rest;
    bool failed;
};

// Stands in for the online match client: records every report and negotiates scrambling.
struct Recorder : SocketClientHandler {
    void OnBeginConnect(const std::string&, int) override {}
    void OnConected() override { ++connected; }
    void OnConectedFailed() override { ++connectFailed; }
    // The lock ends before the callback runs. The callback may call Disconnect on the client, and
    // a report coming straight back would otherwise lock the same mutex twice and hang.
    void OnDisconected(SocketDisconnectType type) override {
        {
            std::lock_guard lock(mutex);
            disconnects.push_back(type);
        }
        if (onDisconnect) onDisconnect();
    }
    void OnReciveMessage(ByteBuffer& buffer) override {
        // GetCommand comes first because it unscrambles the buffer and moves it past the name; the
        // fields can be read only after that.
        Received r{update, client->GetCommand(buffer), {}, false};
        // The key is set up inside the report, so a scrambled message that follows in the same
        // Update can already be read.
        if (r.name == "successAuthenticate") r.failed = !client->InitCrypt(buffer);
        // Takes what is left, which is nothing more than the unread tail when InitCrypt has used
        // the fields. Failed is asked afterwards, so it covers the name as well as the fields.
        r.rest = buffer.ReadBytes(buffer.Remaining());
        r.failed = r.failed || buffer.Failed();
        received.push_back(r);
    }
    std::vector<SocketDisconnectType> Disconnects() {
        std::lock_guard lock(mutex);
        return disconnects;
    }

    SocketClient* client = nullptr;
    int update = 0;
    std::atomic<int> connected{0};
    std::atomic<int> connectFailed{0};
    std::function<void()> onDisconnect;
    std::vector<Received> received;
    std::mutex mutex;
    std::vector<SocketDisconnectType> disconnects;
};

class SocketClientFixture : public ::testing::Test {
protected:
    // Forces the network to count as reachable, so the result doesn't depend on the machine.
    // TearDown takes the forced value back, including the false that one test sets.
    void SetUp() override {
        platform::Reachability::Force(true);
        recorder.client = &client;
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { platform::Reachability::Force(std::nullopt); }

    // Runs frames of the main thread until the condition holds; false when the real-time bound passes.
    bool Pump(const std::function<bool()>& condition, std::chrono::milliseconds bound = 5s) {
        // Update runs before the condition is checked, so the condition gets at least one look
        // even with a bound of zero. The steady clock keeps the bound right when the system time
        // changes.
        const auto end = std::chrono::steady_clock::now() + bound;
        for (;;) {
            ++recorder.update;
            client.Update();
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
        }
    }
    void Open(standin::MatchScript script) {
        // The script has to be there before the connection arrives. Waiting for a count of exactly
        // 1 also means that a test can call Open once per recorder.
        server.AddSession(std::move(script));
        ASSERT_TRUE(client.Connect(server.Host(), server.Port()));
        ASSERT_TRUE(Pump([&] { return recorder.connected == 1; }));
    }
    // The true arguments mark the message as authenticate, which stays plain even after a key has
    // been agreed; the other messages pass false.
    void SendAuthenticate() {
        ByteBuffer b = client.CreateMessageBuffer("authenticate", true);
        b.WriteInt(7);
        b.WriteString("device");
        client.SendCommand(b, true);
    }

    standin::MatchServer server{{.keyText = kKeyText}};
    Recorder recorder;
    // Declared last and so destroyed first: the client holds a pointer to the recorder, which must
    // still exist while the connection shuts down.
    SocketClient client{&recorder, kKeyText, 2s};
};

TEST_F(SocketClientFixture, CoalescedFramesArriveInOneUpdateInOrderAndSplitOnesWhole) {
    const Bytes splitFields = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The first two frames leave the server together. The third is cut after 3 bytes, inside its
    // four-byte length field, so the client must keep an incomplete length until the rest arrives.
    Open({S::Send("noticeA", {1}, {.holdForNext = true}), S::Send("noticeB", {2}),
          S::Send("noticeSplit", splitFields, {.pieces = {3, 7}}), S::SendRaw({0, 0, 0, 5, 7}),
          S::Silence(10s)});
    ASSERT_TRUE(Pump([&] { return recorder.received.size() == 4; }));

    const auto& r = recorder.received;
    EXPECT_EQ(r[0].name, "noticeA");
    EXPECT_EQ(r[0].rest, Bytes{1});
    EXPECT_EQ(r[1].name, "noticeB");
    EXPECT_EQ(r[1].update, r[0].update);
    EXPECT_EQ(r[2].name, "noticeSplit");
    EXPECT_EQ(r[2].rest, splitFields);
    // Length 5: the name length byte only, which names more than the frame holds.
    EXPECT_EQ(r[3].name, "");
    EXPECT_TRUE(r[3].failed);
    // A frame whose name can't be read is the handler's problem; the connection itself stays open.
    EXPECT_TRUE(recorder.Disconnects().empty());
}

struct ScrambleCase {
    standin::ScrambleLevel level;
    standin::DigestType digest;
    size_t keySize;
    Bytes matchingFrame;  // "matching" with the int 0x01020304, as it must leave the client
};

class ScrambleTest : public SocketClientFixture, public ::testing::WithParamInterface<ScrambleCase> {};

TEST_P(ScrambleTest, ScramblesBothWaysAndNeverFlagsAuthenticate) {
    const ScrambleCase& c = GetParam();
    // Authenticate must arrive without the flag both before and after the key is agreed.
    auto plain = [](const standin::MatchMessage& m) { return m.flagged ? "flagged" : ""; };
    Open({S::Expect("authenticate", plain), S::SendSuccessAuthenticate(c.level, c.digest, kSeed),
          S::Expect("matching"), S::Expect("authenticate", plain),
          S::Send("noticeScrambled", standin::MatchWriter().Int(-5).String8("ok").Data()),
          S::Send("noticeMatching", {9}, {}, true), S::Silence(10s)});
    SendAuthenticate();
    // The key must be in place before the next message is built, or it would leave the client
    // plain.
    ASSERT_TRUE(Pump([&] { return client.socketSecurityLevel() != SocketSecurityLevel::none; }));
    EXPECT_EQ(client.socketSecurityBytes().size(), c.keySize);

    ByteBuffer matching = client.CreateMessageBuffer("matching", false);
    matching.WriteInt(0x01020304);
    client.SendCommand(matching, false);
    SendAuthenticate();
    ASSERT_TRUE(Pump([&] { return recorder.received.size() == 3; }));

    // The length counts its own four bytes: 4 + 1 + 12 for the name, 4 for the int and 1 + 6 for
    // the text make 28.
    const Bytes plainAuthenticate =
        Cat({{0, 0, 0, 28, 12}, Text("authenticate"), {0, 0, 0, 7, 6}, Text("device")});
    const auto wire = server.Received(1);
    ASSERT_EQ(wire.size(), 3u);
    EXPECT_EQ(wire[0].frame, plainAuthenticate);
    EXPECT_EQ(wire[1].frame, c.matchingFrame);
    EXPECT_EQ(wire[1].fields, (Bytes{1, 2, 3, 4}));  // as the server unscrambles it
    EXPECT_EQ(wire[2].frame, plainAuthenticate);

    EXPECT_EQ(recorder.received[1].name, "noticeScrambled");
    // Numbers travel with the high byte first, so -5 is FF FF FF FB, and the text follows its
    // one-byte length.
    EXPECT_EQ(recorder.received[1].rest, (Bytes{0xFF, 0xFF, 0xFF, 0xFB, 2, 'o', 'k'}));
    EXPECT_EQ(recorder.received[2].name, "noticeMatching");  // plain at any level: first byte 14
    EXPECT_EQ(recorder.received[2].rest, Bytes{9});
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
}

// Both lengths are 18: 4 for the length, 1 for the flag, 1 + 8 for the name and 4 for the int.
// Level 1 leaves the name readable and XORs the int from the key's first byte, so 1 ^ 0x28 gives
// 0x29. Level 2 starts at the name length, so 8 ^ 0x85 gives 0x8d.
INSTANTIATE_TEST_SUITE_P(
    Levels, ScrambleTest,
    ::testing::Values(ScrambleCase{standin::ScrambleLevel::Level1, standin::DigestType::MD5, 16,
                                   Cat({{0, 0, 0, 18, 0, 8}, Text("matching"), {0x29, 0x3a, 0x25, 0xa3}})},
                      ScrambleCase{standin::ScrambleLevel::Level2,
                                   standin::DigestType::SHA256,
                                   32,
                                   {0, 0, 0, 18, 0, 0x8d, 0xff, 0x88, 0x76, 0x9d, 0x1c, 0xd6, 0x1e, 0x2d,
                                    0x8c, 0xe8, 0x56, 0x67}}));

TEST_F(SocketClientFixture, PeerCloseIsReportedOnce) {
    Open({S::Silence(50ms), S::Close()});
    ASSERT_TRUE(Pump([&] { return !recorder.Disconnects().empty(); }));
    // Further updates find the connection still closed and must not report it again. The same goes
    // for the client's own Disconnect below.
    for (int i = 0; i < 10; ++i) client.Update();
    EXPECT_EQ(recorder.Disconnects(), std::vector{SocketDisconnectType::ZeroByteRecieved});
    EXPECT_FALSE(client.connected());
    client.Disconnect();
    EXPECT_EQ(recorder.Disconnects().size(), 1u);
}

TEST_F(SocketClientFixture, OwnDisconnectIsReportedOnceEvenWhenTheHandlerDisconnectsAgain) {
    Open({S::ExpectClosed(5s)});
    // A handler may well disconnect in answer to a disconnect. The call comes from inside Update
    // and must neither add a second report nor loop.
    recorder.onDisconnect = [&] { client.Disconnect(); };
    client.Disconnect();
    client.Disconnect();
    EXPECT_TRUE(recorder.Disconnects().empty());  // handed over in the next Update
    client.Update();
    EXPECT_EQ(recorder.Disconnects(), std::vector{SocketDisconnectType::Normal});
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});

    ByteBuffer late = client.CreateMessageBuffer("clientKeepAlive", false);
    client.SendCommand(late, false);  // nothing to send on: skipped
    for (int i = 0; i < 5; ++i) client.Update();
    EXPECT_EQ(recorder.Disconnects().size(), 1u);
}

TEST_F(SocketClientFixture, LostNetworkIsReportedOnce) {
    Open({S::Silence(10s)});
    EXPECT_TRUE(client.connected());
    platform::Reachability::Force(false);
    // The loss is noticed in Update, without any traffic. The second call checks that a network
    // that stays away isn't reported again.
    client.Update();
    client.Update();
    EXPECT_EQ(recorder.Disconnects(), std::vector{SocketDisconnectType::NotReachable});
}

TEST_F(SocketClientFixture, FrameLongerThanTheBufferEndsTheConnectionCleanly) {
    // The length bytes 0, 0x20, 0, 0 announce 2,097,152 bytes, more than the buffer takes, so the
    // client ends the connection without waiting for them. The complete frame sent before must
    // still reach the handler.
    Open({S::Send("noticeFirst"), S::SendRaw({0, 0x20, 0, 0, 1, 2, 3}), S::ExpectClosed(5s)});
    ASSERT_TRUE(Pump([&] { return !recorder.Disconnects().empty(); }));
    EXPECT_EQ(recorder.Disconnects(), std::vector{SocketDisconnectType::Unknown});
    ASSERT_TRUE(Pump([&] { return !recorder.received.empty(); }));
    EXPECT_EQ(recorder.received.size(), 1u);
    EXPECT_EQ(recorder.received[0].name, "noticeFirst");
    EXPECT_TRUE(server.WaitFinished(5s));
    EXPECT_EQ(server.Failures(), std::vector<std::string>{});
}

TEST_F(SocketClientFixture, ConnectFailsOnceAndRefusesWhileConnected) {
    SocketClient refused{&recorder, kKeyText, 2s};
    // Connect returns true because the attempt has started; the refusal comes later as a report.
    // Pump updates only the fixture's client, so the condition has to update this one itself.
    ASSERT_TRUE(refused.Connect("127.0.0.1", 1));
    ASSERT_TRUE(Pump([&] {
        refused.Update();
        return recorder.connectFailed == 1;
    }));
    EXPECT_FALSE(refused.connected());

    // Even a failure found at once reaches the handler only in Update.
    SocketClient badPort{&recorder, kKeyText, 2s};
    // 70000 is above 65535, the highest port, so Connect can refuse at once. The failure is still
    // counted only after the Update below.
    EXPECT_FALSE(badPort.Connect("127.0.0.1", 70000));
    EXPECT_EQ(recorder.connectFailed, 1);
    badPort.Update();
    EXPECT_EQ(recorder.connectFailed, 2);

    Open({S::Silence(10s)});
    // Refusing a second connection is told by the return value alone: the failure count stays at 2
    // and the open connection is left as it is.
    EXPECT_FALSE(client.Connect(server.Host(), server.Port()));
    EXPECT_EQ(recorder.connectFailed, 2);
}

TEST(SocketClient, InitCryptPicksTheDigestOrFails) {
    struct Case {
        const char* what;
        ByteBuffer fields;
        bool ok;
        SocketSecurityLevel level;
        SocketSecurityType type;
        Bytes keyHead;
    };
    // Type 1 selects MD5, 11 SHA-256 and 12 SHA-512. Missing fields or level 0 succeed without
    // scrambling. The two failures are an unknown type and a seed that claims 9 bytes but has 1;
    // both must leave level, type and key unset.
    Case cases[] = {
        {"no fields", Wrap({}), true, SocketSecurityLevel::none, SocketSecurityType::unknown, {}},
        {"level 0", Wrap({0, 1}), true, SocketSecurityLevel::none, SocketSecurityType::unknown, {}},
        {"MD5", Authenticated(1, 1, kSeed), true, SocketSecurityLevel::level1, SocketSecurityType::MD5, kMd5},
        {"SHA-256", Authenticated(2, 11, kSeed), true, SocketSecurityLevel::level2,
         SocketSecurityType::SHA256, kSha256Head},
        {"SHA-512", Authenticated(2, 12, kSeed), true, SocketSecurityLevel::level2,
         SocketSecurityType::SHA512, kSha512Head},
        {"unknown digest",
         Authenticated(2, 13, kSeed),
         false,
         SocketSecurityLevel::none,
         SocketSecurityType::unknown,
         {}},
        {"cut seed",
         Wrap({2, 11, 9, 's'}),
         false,
         SocketSecurityLevel::none,
         SocketSecurityType::unknown,
         {}},
    };
    for (Case& c : cases) {
        // A new client for each case, so that a key from an earlier one can't hide a failure to
        // set or clear it.
        Recorder recorder;
        SocketClient client{&recorder, kKeyText};
        EXPECT_EQ(client.InitCrypt(c.fields), c.ok) << c.what;
        EXPECT_EQ(client.socketSecurityLevel(), c.level) << c.what;
        EXPECT_EQ(client.socketSecurityType(), c.type) << c.what;
        const Bytes& key = client.socketSecurityBytes();
        // An empty head means that there must be no key at all; otherwise only the listed first
        // bytes are compared.
        if (c.keyHead.empty()) {
            EXPECT_TRUE(key.empty()) << c.what;
        } else {
            ASSERT_GE(key.size(), c.keyHead.size()) << c.what;
            EXPECT_EQ(Bytes(key.begin(), key.begin() + static_cast<long>(c.keyHead.size())), c.keyHead)
                << c.what;
        }
    }
}

TEST(SocketClient, GetCommandUnscramblesByLevel) {
    Recorder recorder;
    SocketClient level1{&recorder, kKeyText};
    ByteBuffer auth1 = Authenticated(1, 1, kSeed);
    ASSERT_TRUE(level1.InitCrypt(auth1));
    SocketClient level2{&recorder, kKeyText};
    ByteBuffer auth2 = Authenticated(2, 1, kSeed);
    ASSERT_TRUE(level2.InitCrypt(auth2));
    // InitCrypt accepts level 3 and derives a key, but GetCommand has no way to unscramble it. The
    // last case below shows the result.
    SocketClient level3{&recorder, kKeyText};
    ByteBuffer auth3 = Authenticated(3, 1, kSeed);
    ASSERT_TRUE(level3.InitCrypt(auth3));

    struct Case {
        const char* what;
        SocketClient* client;
        Bytes frame;
        std::string name;
        Bytes rest;
    };
    // A leading 0 is the scramble flag, and the key starts at its first byte where the scrambled
    // part starts: at the fields for level 1, at the name length for level 2. Without the flag the
    // frame is read as it is at any level. At an unknown level the flag is consumed, the name
    // comes back empty and the rest stays untouched.
    const Case cases[] = {
        {"level 1: fields only",
         &level1,
         Cat({{0, 2}, Text("hi"), {static_cast<uint8_t>(5 ^ kMd5[0]), static_cast<uint8_t>(6 ^ kMd5[1])}}),
         "hi",
         {5, 6}},
        {"level 2: from the name length on",
         &level2,
         {0, static_cast<uint8_t>(2 ^ kMd5[0]), static_cast<uint8_t>('h' ^ kMd5[1]),
          static_cast<uint8_t>('i' ^ kMd5[2]), static_cast<uint8_t>(5 ^ kMd5[3])},
         "hi",
         {5}},
        {"plain at level 2", &level2, Cat({{2}, Text("hi"), {5}}), "hi", {5}},
        {"flagged at an unknown level", &level3, Cat({{0, 2}, Text("hi")}), "", Cat({{2}, Text("hi")})},
    };
    for (const Case& c : cases) {
        ByteBuffer b = Wrap(c.frame);
        EXPECT_EQ(c.client->GetCommand(b), c.name) << c.what;
        EXPECT_EQ(b.ReadBytes(b.Remaining()), c.rest) << c.what;
    }
}

}  // namespace
}  // namespace morvane
