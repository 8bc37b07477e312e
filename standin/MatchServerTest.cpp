/*
 * Plays the client against a MatchServer on loopback and compares the bytes on the wire with
 * frames made by BuildFrame. Scripted tests queue their steps with AddSession, connect a Peer and
 * exchange frames; where a script is to run to its end, WaitFinished comes before Failures and
 * Received are read. Both ends hold kKeyText, and the seed sent in successAuthenticate completes
 * the key. The last test installs a referee in place of a script and stops the server while a
 * match is running.
 */
#include "standin/MatchServer.h"

#include "standin/MahjongReferee.h"

#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace standin {
namespace {

using namespace std::chrono_literals;
using S = MatchStep;

constexpr char kKeyText[] = "Qz";

// The test's end of the connection: plain sockets with a receive time-out, so no read waits unbounded.
class Peer {
public:
    // A constructor cannot return a failure, so the outcome of connect is kept for Connected(). In
    // a test that skips that check, a failed connection shows up as a failing Write or a short
    // Read.
    explicit Peer(uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~Peer() { Close(); }
    bool Connected() const { return connected_; }
    // MSG_NOSIGNAL turns a write to an ended connection into an error; without it SIGPIPE would
    // kill the whole test program. ASSERT_EQ returns from this method only, so the calling test
    // goes on after a failed write.
    void Write(const Bytes& b) const {
        ASSERT_EQ(::send(fd_, b.data(), b.size(), MSG_NOSIGNAL), ssize_t(b.size()));
    }
    // Reads exactly n bytes; fewer when the connection ends or the time-out passes.
    Bytes Read(size_t n) const {
        Bytes out(n);
        size_t got = 0;
        // TCP keeps no message boundaries: a 31-byte frame may come as 10 bytes and then 21. The
        // end of the stream, an error and a time-out all leave the loop, and the resize below then
        // drops the unfilled tail.
        while (got < n) {
            const ssize_t r = ::recv(fd_, out.data() + got, n - got, 0);
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
        out.resize(got);
        return out;
    }
    // The server ended the connection: an orderly close, or a reset when our bytes were left unread.
    bool AtEnd() const {
        uint8_t b;
        const ssize_t r = ::recv(fd_, &b, 1, 0);
        // A time-out sets another errno and so counts as still open. A byte that arrives gives
        // false too, so this also proves that the server sent nothing more.
        return r == 0 || (r < 0 && errno == ECONNRESET);
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        // Makes a second call, such as the destructor's after an explicit Close, do nothing.
        // Otherwise it could close a descriptor number that the server in this same process has
        // since been given.
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::unique_ptr<MatchServer> StartServer() {
    auto server = std::make_unique<MatchServer>(MatchServer::Options{.keyText = kKeyText});
    // Null when Start fails, which callers catch with ASSERT_TRUE before they use the server.
    return server->Start() ? std::move(server) : nullptr;
}

TEST(MatchServer, RunsAScriptEndToEnd) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    // Must use the same digest type, key text and seed as the successAuthenticate step below, or
    // the scrambled frames would not match.
    const Bytes key = DeriveKey(DigestType::SHA256, kKeyText, "seed");
    const Bytes authFields = MatchWriter().Int(7).String8("dk").Data();
    server->AddSession({
        S::Expect("authenticate",
                  [&](const MatchMessage& m) -> std::string {
                      // A check answers an empty string to accept the message; other text fails
                      // the step and becomes the end of its failure report.
                      if (m.flagged) return "authenticate was flagged";
                      return m.fields == authFields ? "" : "wrong authenticate fields";
                  }),
        S::SendSuccessAuthenticate(ScrambleLevel::Level2, DigestType::SHA256, "seed"),
        S::Expect("matching",
                  [](const MatchMessage& m) -> std::string {
                      return m.flagged && m.fields == Bytes{0, 0, 0, 1} ? "" : "matching not as sent";
                  }),
        S::Send("noticeMatching", {4, 4}, {.holdForNext = true}),
        S::Send("noticeMatchingComplete", {9}),
        S::SendRaw({0x00, 0x00, 0x00, 0x05, 0x00}, {.pieces = {2, 2}}),
        S::Send("x", {1}, {}, true),
        S::ExpectClosed(),
    });
    Peer peer(server->Port());
    ASSERT_TRUE(peer.Connected());
    // No seed has been exchanged yet, so this frame goes out plain with an empty key, and the
    // check above expects it unflagged.
    peer.Write(BuildFrame("authenticate", authFields, ScrambleLevel::None, {}));

    // successAuthenticate is plain: b level, b digest type, s8 seed.
    const Bytes success = {0x00, 0x00, 0x00, 0x1F, 19,   's', 'u', 'c', 'c', 'e', 's',
                           's',  'A',  'u',  't',  'h',  'e', 'n', 't', 'i', 'c', 'a',
                           't',  'e',  0x02, 0x0B, 0x04, 's', 'e', 'e', 'd'};
    EXPECT_EQ(peer.Read(success.size()), success);
    peer.Write(BuildFrame("matching", {0, 0, 0, 1}, ScrambleLevel::Level2, key));
    // Read as one run of bytes, so neither holding a message for the next nor cutting one into
    // pieces may change content or order. The raw bytes pass unaltered, and "x" is expected plain
    // although scrambling is on by then.
    const Bytes expected = Concat({
        BuildFrame("noticeMatching", {4, 4}, ScrambleLevel::Level2, key),
        BuildFrame("noticeMatchingComplete", {9}, ScrambleLevel::Level2, key),
        {0x00, 0x00, 0x00, 0x05, 0x00},
        BuildFrame("x", {1}, ScrambleLevel::None, {}),
    });
    EXPECT_EQ(peer.Read(expected.size()), expected);
    // The script's last step waits for this close; without it the session would not finish as
    // expected.
    peer.Close();

    ASSERT_TRUE(server->WaitFinished(5s));
    EXPECT_EQ(server->Failures(), std::vector<std::string>{});
    const auto received = server->Received(1);
    // Just the two messages are logged; the close adds no entry.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0].flagged);
    EXPECT_EQ(received[0].frame, BuildFrame("authenticate", authFields, ScrambleLevel::None, {}));
    EXPECT_TRUE(received[1].flagged);
}

TEST(MatchServer, ScramblesBothWaysAtEachLevel) {
    struct Case {
        ScrambleLevel level;
        DigestType type;
    };
    for (const Case c :
         {Case{ScrambleLevel::Level1, DigestType::MD5}, Case{ScrambleLevel::Level2, DigestType::SHA512},
          Case{ScrambleLevel::None, DigestType::MD5}}) {
        // A new server for each case makes its script session 1 again, with no scrambling state
        // carried over.
        auto server = StartServer();
        ASSERT_TRUE(server);
        const Bytes fields = MatchWriter().Int(0x01020304).String8("abc").Data();
        server->AddSession({
            S::SendSuccessAuthenticate(c.level, c.type, "s1"),
            S::Expect("matching",
                      [&](const MatchMessage& m) { return m.fields == fields ? "" : "fields differ"; }),
            S::Send("reply", fields),
        });
        Peer peer(server->Port());
        // Without scrambling there is no key, and the body of successAuthenticate shrinks to the
        // single level byte 0; the digest type and seed of that case are never on the wire.
        const Bytes key = c.level == ScrambleLevel::None ? Bytes{} : DeriveKey(c.type, kKeyText, "s1");
        const Bytes success = c.level == ScrambleLevel::None ? MatchWriter().Byte(0).Data()
                                                             : MatchWriter()
                                                                   .Byte(static_cast<uint8_t>(c.level))
                                                                   .Byte(static_cast<uint8_t>(c.type))
                                                                   .String8("s1")
                                                                   .Data();
        const Bytes auth = BuildFrame("successAuthenticate", success, ScrambleLevel::None, {});
        EXPECT_EQ(peer.Read(auth.size()), auth);
        peer.Write(BuildFrame("matching", fields, c.level, key));
        const Bytes reply = BuildFrame("reply", fields, c.level, key);
        EXPECT_EQ(peer.Read(reply.size()), reply);
        ASSERT_TRUE(server->WaitFinished(5s));
        EXPECT_EQ(server->Failures(), std::vector<std::string>{}) << int(c.level);
    }
}

TEST(MatchServer, ReportsTheFirstFailingStepAndCloses) {
    // Besides labelling assertions, `what` steers the loop below: the text "peer gone" makes the
    // peer close. `failure` need only be the start of the reported text.
    struct Case {
        const char* what;
        bool addScript;
        MatchScript script;
        Bytes peerSends;
        std::string failure;
    };
    const Bytes auth = BuildFrame("authenticate", {}, ScrambleLevel::None, {});
    // Sessions and steps count from 1. In the first case the Send after the failing step must not
    // run: a byte of it would make AtEnd false. Length 4 is too short because the length field
    // alone takes 4 bytes and at least one more must follow. In the 7-byte frame, the 0 after the
    // length is taken as the flag byte, which is not allowed before scrambling starts.
    const Case cases[] = {
        {"other name",
         true,
         {S::Expect("matching"), S::Send("never")},
         auth,
         "session 1 step 1 (expect \"matching\"): got \"authenticate\""},
        {"time-out",
         true,
         {S::Expect("matching", {}, 100ms)},
         {},
         "session 1 step 1 (expect \"matching\"): timed out"},
        {"check",
         true,
         {S::Expect("authenticate", [](const MatchMessage&) { return "bad fields"; })},
         auth,
         "session 1 step 1 (expect \"authenticate\"): bad fields"},
        {"length 4",
         true,
         {S::Expect("authenticate")},
         {0, 0, 0, 4, 0},
         "session 1 step 1 (expect \"authenticate\"): frame length below 5 or above the limit"},
        {"flag while plain",
         true,
         {S::Expect("authenticate")},
         {0, 0, 0, 7, 0, 1, 'a'},
         "session 1 step 1 (expect \"authenticate\"): undecodable frame: flag byte while scrambling is off"},
        {"peer gone",
         true,
         {S::Expect("authenticate")},
         {},
         "session 1 step 1 (expect \"authenticate\"): the peer closed"},
        {"no script", false, {}, auth, "connection 1: no session was added for it"},
    };
    for (const auto& c : cases) {
        auto server = StartServer();
        ASSERT_TRUE(server);
        if (c.addScript) server->AddSession(c.script);
        Peer peer(server->Port());
        if (!c.peerSends.empty()) peer.Write(c.peerSends);
        if (std::string(c.what) == "peer gone") peer.Close();
        if (c.addScript) {
            ASSERT_TRUE(server->WaitFinished(5s)) << c.what;
        } else {
            // With no session added there is none to wait for, so the failure list is polled for
            // up to 5 seconds.
            const auto bound = std::chrono::steady_clock::now() + 5s;
            while (server->Failures().empty() && std::chrono::steady_clock::now() < bound)
                std::this_thread::yield();
        }
        const auto failures = server->Failures();
        ASSERT_EQ(failures.size(), 1u) << c.what;
        // rfind with position 0 can match only at the start, so this is a prefix test that leaves
        // room for further detail after the expected text.
        EXPECT_EQ(failures[0].rfind(c.failure, 0), 0u) << failures[0];
        // The peer that closed itself has no descriptor left to read from, so AtEnd could not
        // answer true for it.
        if (std::string(c.what) != "peer gone") {
            EXPECT_TRUE(peer.AtEnd()) << c.what;
        }
    }
}

TEST(MatchServer, IgnoredMessagesAreLoggedButSkipped) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    server->AddSession({S::Ignore({"serverKeepAlive"}), S::Expect("matching"), S::Close()});
    Peer peer(server->Port());
    // Both frames go out in one write, so the server must also split them by their lengths. Expect
    // has to pass over the first one and match the second.
    peer.Write(Concat({BuildFrame("serverKeepAlive", {}, ScrambleLevel::None, {}),
                       BuildFrame("matching", {}, ScrambleLevel::None, {})}));
    ASSERT_TRUE(server->WaitFinished(5s));
    EXPECT_EQ(server->Failures(), std::vector<std::string>{});
    EXPECT_TRUE(peer.AtEnd());
    const auto received = server->Received(1);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].name, "serverKeepAlive");
    EXPECT_EQ(server->Accepted(), 1u);
}

TEST(MatchServer, StopEndsASendThePeerNeverReads) {
    auto server = StartServer();
    ASSERT_TRUE(server);
    server->AddSession({S::SendRaw(Bytes(8u << 20, 0x7F))});  // far more than the socket buffers hold
    Peer peer(server->Port());
    // Stop must not come before the connection is accepted, since no step would then have started
    // and there would be no failure to find.
    const auto bound = std::chrono::steady_clock::now() + 5s;
    while (server->Accepted() == 0 && std::chrono::steady_clock::now() < bound) std::this_thread::yield();
    ASSERT_EQ(server->Accepted(), 1u);
    server->Stop();
    const auto failures = server->Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].rfind("session 1 step 1 (send raw bytes): write failed", 0), 0u) << failures[0];
}

// The computer seats of a hosted table move on zero-delay timers, so when Stop comes a timer's handler is
// often already queued behind the call that destroys the referee: it must not reach the table.
TEST(MatchServer, StopsInTheMiddleOfAHostedMatch) {
    // Whether a timer's handler is queued at the moment of Stop depends on timing, so one round
    // could pass by luck.
    for (int round = 0; round < 20; ++round) {
        // At level None the peer can send both of its frames plain and at once, without first
        // reading a seed.
        MatchServer server({.keyText = kKeyText, .refereeLevel = ScrambleLevel::None});
        server.SetConnectionReferee([](RefereeHost& host) {
            MahjongRefereeOptions options;
            // The peer sends nothing after "matching", so the zero waits let the match run on
            // without it, while 100 hands make it unlikely to end before Stop.
            options.fillAfter = 0ms;
            options.table.cpuDelay = 0ms;
            options.table.nextHandTime = 0ms;
            options.table.moveTime = 0ms;
            options.table.timeBank = 0ms;
            options.table.hands = 100;
            return std::make_unique<MahjongReferee>(host, std::move(options));
        });
        ASSERT_TRUE(server.Start());
        Peer peer(server.Port());
        ASSERT_TRUE(peer.Connected());
        const Bytes auth = MatchWriter().Int(7).String8("device").String8("token").String8("1").Int(3).Data();
        peer.Write(Concat({BuildFrame("authenticate", auth, ScrambleLevel::None, {}),
                           BuildFrame("matching", {}, ScrambleLevel::None, {})}));
        bool dealt = false;
        const auto bound = std::chrono::steady_clock::now() + 5s;
        while (!dealt && std::chrono::steady_clock::now() < bound) {
            // `dealt` is a local read right after this call, so the loop relies on Run having
            // finished the lambda when it returns.
            server.Run([&] {
                // The cast holds because the factory above makes a MahjongReferee and nothing
                // else.
                const auto& referee = static_cast<const MahjongReferee&>(*server.Hosted());
                // The count is tested first, so Table(0) is not touched before a table exists. The
                // sum is above 0 once play has moved past its starting position.
                dealt = referee.TableCount() == 1 &&
                        referee.Table(0).HandsPlayed() + referee.Table(0).Kyoku() > 0;
            });
        }
        ASSERT_TRUE(dealt);
        // Nothing is asserted afterwards: the round passes if stopping and destroying the server
        // goes through without a crash.
        server.Stop();
    }
}

}  // namespace
}  // namespace standin
