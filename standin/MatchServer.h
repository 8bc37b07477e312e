#pragma once
// Stand-in match server: TCP on 127.0.0.1 and a free port, one scripted session per accepted connection.
//
// Usage:
//   standin::MatchServer server({.keyText = "Ab"});
//   ASSERT_TRUE(server.Start());
//   using S = standin::MatchStep;
//   server.AddSession({
//       S::Expect("authenticate", [](const standin::MatchMessage& m) {
//           return m.flagged ? "authenticate was flagged" : "";   // "" means the message is fine
//       }),
//       S::SendSuccessAuthenticate(standin::ScrambleLevel::Level2, standin::DigestType::SHA256, "seed"),
//       S::Expect("matching"),
//       S::Send("noticeMatching", standin::MatchWriter().Byte(4).Byte(4).Data(), {.holdForNext = true}),
//       S::Send("noticeMatchingComplete", fields),          // both frames go out in one write
//       S::Silence(std::chrono::milliseconds(200)),
//       S::Close(),
//   });
//   ... connect the client to server.Host():server.Port() ...
//   ASSERT_TRUE(server.WaitFinished(std::chrono::seconds(5)));   // polls; never a fixed sleep
//   EXPECT_EQ(server.Failures(), std::vector<std::string>{});
//
// A session fails at its first failing step (the failure text names the session and the step) and then
// closes its connection. Messages received during Send or Silence steps wait for the next Expect.
// A connection for which no session was added is closed and recorded as a failure, unless a referee is
// set (SetConnectionReferee, MatchReferee.h): then it is refereed.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standin/MatchFrame.h"
#include "standin/MatchReferee.h"

namespace standin {

struct MatchMessage {
    std::string name;
    Bytes fields;          // unscrambled
    bool flagged = false;  // carried the flag byte of a scrambled frame
    Bytes frame;           // the whole frame as it came over the wire, length field included
};

// A peer that plays a whole match in a session: it answers each received message with the messages to
// send. Runs on the session's own thread.
class MatchReferee {
public:
    struct Reply {
        std::string name;
        Bytes fields;
    };
    virtual ~MatchReferee() = default;
    // The replies to one message, in order; a text in failure() afterwards fails the session.
    virtual std::vector<Reply> OnMessage(const MatchMessage& message) = 0;
    // The match is over: the step ends.
    virtual bool Finished() const = 0;
    virtual std::string failure() const { return {}; }
};

// Returns an empty text when the message is as expected, else what is wrong.
using MatchCheck = std::function<std::string(const MatchMessage&)>;

// How the bytes of one send step go out.
struct SendShape {
    // Write the bytes in pieces of these sizes (the rest in a last piece), pausing between writes so the
    // peer sees separate reads. Empty: one write.
    std::vector<size_t> pieces;
    // Keep the bytes and write them together with the next send step's bytes (coalesced frames).
    bool holdForNext = false;
};

struct MatchStep {
    enum class Kind {
        Expect,
        Send,
        SendRaw,
        SuccessAuthenticate,
        Silence,
        Ignore,
        ExpectClosed,
        Close,
        Referee
    };

    // Waits up to `within` for the next message not ignored; fails when its name differs or the check
    // reports a problem.
    static MatchStep Expect(std::string name, MatchCheck check = {},
                            std::chrono::milliseconds within = std::chrono::seconds(5));
    // A message, flagged and scrambled when scrambling is on (unless plain is set).
    static MatchStep Send(std::string name, Bytes fields = {}, SendShape shape = {}, bool plain = false);
    static MatchStep SendRaw(Bytes bytes, SendShape shape = {});
    // Sends "successAuthenticate" plain (b level, then for levels above 0 b digest type and s8 seed) and
    // from then on scrambles in both directions with the key of the server's key text and the seed.
    static MatchStep SendSuccessAuthenticate(ScrambleLevel level, DigestType type = DigestType::MD5,
                                             std::string seed = {});
    // Sends nothing for a while; messages received meanwhile wait for the next Expect.
    static MatchStep Silence(std::chrono::milliseconds time);
    // From this step on, messages of these names are logged but skipped by Expect (e.g. keep-alives).
    static MatchStep Ignore(std::vector<std::string> names);
    // Waits up to `within` for the peer to close; a message not ignored meanwhile fails the step.
    static MatchStep ExpectClosed(std::chrono::milliseconds within = std::chrono::seconds(5));
    static MatchStep Close();
    // Hands every message not ignored to the referee and sends its replies, until it reports the match
    // over; fails when no message comes for `idle`, or the peer closes first.
    static MatchStep Referee(std::shared_ptr<MatchReferee> referee,
                             std::chrono::milliseconds idle = std::chrono::seconds(60));

    Kind kind = Kind::Close;
    std::string name;
    Bytes bytes;
    MatchCheck check;
    std::chrono::milliseconds time{0};
    SendShape shape;
    bool plain = false;
    ScrambleLevel level = ScrambleLevel::None;
    DigestType digest = DigestType::MD5;
    std::string seed;
    std::vector<std::string> names;
    std::shared_ptr<MatchReferee> referee;
};

using MatchScript = std::vector<MatchStep>;

class MatchServer {
public:
    struct Options {
        std::string keyText;  // the two-character text shared with the client; a setting
        size_t maxFrame = 1u << 20;
        std::chrono::milliseconds piecePause{30};  // between the pieces of a split send
        // What refereed connections get in "successAuthenticate".
        ScrambleLevel refereeLevel = ScrambleLevel::Level2;
        DigestType refereeDigest = DigestType::SHA256;
    };

    explicit MatchServer(Options options);
    ~MatchServer();
    MatchServer(const MatchServer&) = delete;
    MatchServer& operator=(const MatchServer&) = delete;

    // A server starts once; Stop ends every session and is also run by the destructor.
    bool Start();
    void Stop();
    std::string Host() const { return "127.0.0.1"; }
    uint16_t Port() const;

    // Before Start: connections without a scripted session are refereed by what the factory makes. The
    // referee lives from Start to Stop; `Hosted` gives it (look into it on the I/O thread through Run).
    void SetConnectionReferee(ConnectionRefereeFactory factory);
    ConnectionReferee* Hosted() const;
    // Runs fn on the I/O thread and waits for it: the safe way for a test to look into the referee.
    void Run(const std::function<void()>& fn);
    // Queues a script for the next accepted connection (sessions are numbered from 1 in this order).
    void AddSession(MatchScript script);
    // Polls until every added session has run its last step or failed; false when the bound passes first.
    bool WaitFinished(std::chrono::milliseconds bound) const;
    std::vector<std::string> Failures() const;
    // Every message received in a session so far, ignored ones included (session numbers from 1).
    std::vector<MatchMessage> Received(size_t session) const;
    size_t Accepted() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
