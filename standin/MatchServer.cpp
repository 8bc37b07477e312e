/*
 * Runs a loopback TCP server whose single I/O thread accepts connections and does all socket work.
 * Each accepted connection takes the next waiting script, which runs on a thread of its own, or
 * goes to the hosted referee when no script waits. For a scripted session the I/O thread decodes
 * frames into an inbox, the script thread takes them out under Impl::mutex after waiting on
 * `changed`, and its writes are posted back to the I/O thread. Refereed connections stay on the
 * I/O thread and need no lock. Stop must end the script threads before the I/O thread, because
 * scripts block on work posted to it.
 */
#include "standin/MatchServer.h"

#include "standin/TextCipher.h"

#include <asio.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace standin {

// An empty check is allowed: Await then accepts a message on its name alone.
MatchStep MatchStep::Expect(std::string name, MatchCheck check, std::chrono::milliseconds within) {
    MatchStep s;
    s.kind = Kind::Expect;
    s.name = std::move(name);
    s.check = std::move(check);
    s.time = within;
    return s;
}
// Keeps the fields unframed. Run builds the frame when the step is reached, because the session's
// level and key may change before then.
MatchStep MatchStep::Send(std::string name, Bytes fields, SendShape shape, bool plain) {
    MatchStep s;
    s.kind = Kind::Send;
    s.name = std::move(name);
    s.bytes = std::move(fields);
    s.shape = std::move(shape);
    s.plain = plain;
    return s;
}
// The bytes go out exactly as given, with no length field, name or scrambling added, so a script
// can send malformed frames.
MatchStep MatchStep::SendRaw(Bytes bytes, SendShape shape) {
    MatchStep s;
    s.kind = Kind::SendRaw;
    s.bytes = std::move(bytes);
    s.shape = std::move(shape);
    return s;
}
// Builds the fields in wire order: the level, then the digest type and seed unless the level is
// None. Level1 with MD5 and seed "s33d" gives 01 01 04 's' '3' '3' 'd'. The seed is kept as well,
// since Run derives the session key from it.
MatchStep MatchStep::SendSuccessAuthenticate(ScrambleLevel level, DigestType type, std::string seed) {
    MatchStep s;
    s.kind = Kind::SuccessAuthenticate;
    s.name = "successAuthenticate";
    s.level = level;
    s.digest = type;
    s.bytes = MatchWriter().Byte(static_cast<uint8_t>(level)).Data();
    if (level != ScrambleLevel::None) {
        s.bytes = MatchWriter().Raw(s.bytes).Byte(static_cast<uint8_t>(type)).String8(seed).Data();
    }
    s.seed = std::move(seed);
    return s;
}
MatchStep MatchStep::Silence(std::chrono::milliseconds time) {
    MatchStep s;
    s.kind = Kind::Silence;
    s.time = time;
    return s;
}
MatchStep MatchStep::Ignore(std::vector<std::string> names) {
    MatchStep s;
    s.kind = Kind::Ignore;
    s.names = std::move(names);
    return s;
}
MatchStep MatchStep::ExpectClosed(std::chrono::milliseconds within) {
    MatchStep s;
    s.kind = Kind::ExpectClosed;
    s.time = within;
    return s;
}
MatchStep MatchStep::Close() {
    return MatchStep{};
}
// The idle time bounds each wait for a message, not the whole step.
MatchStep MatchStep::Referee(std::shared_ptr<MatchReferee> referee, std::chrono::milliseconds idle) {
    MatchStep s;
    s.kind = Kind::Referee;
    s.referee = std::move(referee);
    s.time = idle;
    return s;
}

namespace {

using asio::ip::tcp;

std::string Describe(const MatchStep& step) {
    switch (step.kind) {
        case MatchStep::Kind::Expect:
            return "expect \"" + step.name + "\"";
        case MatchStep::Kind::Send:
            return "send \"" + step.name + "\"";
        case MatchStep::Kind::SendRaw:
            return "send raw bytes";
        case MatchStep::Kind::SuccessAuthenticate:
            return "send \"successAuthenticate\"";
        case MatchStep::Kind::Silence:
            return "silence";
        case MatchStep::Kind::Ignore:
            return "ignore";
        case MatchStep::Kind::ExpectClosed:
            return "expect close";
        case MatchStep::Kind::Close:
            return "close";
        case MatchStep::Kind::Referee:
            return "referee";
    }
    return "?";
}

}  // namespace

// A connection handed to the referee: the server answers authentication and keep-alive itself.
struct RefereeConn : RefereeLink, std::enable_shared_from_this<RefereeConn> {
    RefereeConn(tcp::socket s, size_t maxFrame) : socket(std::move(s)), cutter(maxFrame) {}

    // Frames the message now, with the current level and key, so a later change of level leaves
    // queued messages untouched. The front of the outbox is the one being written; a size of 1
    // after the push therefore means that no write is running and one must be started.
    void Send(const std::string& name, const Bytes& fields) override {
        if (closed) return;
        outbox.push_back(BuildFrame(name, fields, level, key));
        if (outbox.size() == 1) WriteNext();
    }
    // With messages still queued, the handler in WriteNext shuts the socket after the last one.
    // Closing makes the pending read fail, and that failed read is what leads to EndReferee and
    // OnClosed.
    void Close() override {
        closing = true;
        if (outbox.empty()) Shut();
    }
    void WriteNext() {
        auto self = shared_from_this();
        // The buffer points into the front element, which must stay in the deque until the handler
        // runs; push_back on a deque does not move existing elements. One write runs at a time, so
        // frames cannot interleave. The captured `self` keeps the connection alive meanwhile.
        asio::async_write(socket, asio::buffer(outbox.front()), [self](const asio::error_code& ec, size_t) {
            self->outbox.pop_front();
            if (ec) {
                self->Shut();
                return;
            }
            if (!self->outbox.empty()) {
                self->WriteNext();
            } else if (self->closing) {
                self->Shut();
            }
        });
    }
    // May run more than once for a connection, for example on a write error and again from Stop,
    // so errors from an already closed socket are ignored.
    void Shut() {
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    tcp::socket socket;
    FrameCutter cutter;
    std::array<uint8_t, 4096> readBuffer{};
    std::deque<Bytes> outbox;
    ScrambleLevel level = ScrambleLevel::None;
    Bytes key;
    bool authenticated = false;
    bool closing = false;
    // Set by EndReferee, not by Shut; it makes OnClosed run at most once and turns later sends
    // into no-ops.
    bool closed = false;
};

// Holds the state shared by the public methods, the I/O thread and the script threads. The mutex
// guards the members from `stopping` to `scripts` and the marked part of each Session; `changed`
// is signalled when something a waiter tests may have changed.
struct MatchServer::Impl : RefereeHost {
    struct Session {
        size_t number = 0;
        MatchScript script;
        tcp::socket socket;
        FrameCutter cutter;
        std::array<uint8_t, 4096> readBuffer{};
        // Under Impl::mutex:
        ScrambleLevel level = ScrambleLevel::None;
        Bytes key;
        // Script steps consume the inbox, while `received` keeps every decoded message, including
        // those a script ignores.
        std::deque<MatchMessage> inbox;
        std::vector<MatchMessage> received;
        bool peerClosed = false;
        std::string streamError;
        bool finished = false;

        Session(asio::io_context& io, size_t maxFrame) : socket(io), cutter(maxFrame) {}
    };
    using SessionPtr = std::shared_ptr<Session>;

    explicit Impl(Options o) : options(std::move(o)), acceptor(io) {}

    RefereeTimer MakeTimer() override {
        // A wait that has already expired is queued with success: setting the timer again or destroying it
        // no longer cancels it. So each wait runs its call only while its timer lives and was not set since.
        struct Timer {
            explicit Timer(asio::io_context& io) : wait(io) {}
            asio::steady_timer wait;
            uint64_t generation = 0;
        };
        auto timer = std::make_shared<Timer>(io);
        return [timer](std::chrono::milliseconds delay, std::function<void()> fn) {
            timer->wait.expires_after(delay);
            // The count tells waits apart: after two settings the first wait holds 1 and the
            // second 2, while the timer's count is 2, so a first handler already queued does
            // nothing. The weak pointer keeps a pending wait from prolonging the timer's life.
            timer->wait.async_wait([owner = std::weak_ptr<Timer>(timer), generation = ++timer->generation,
                                    fn = std::move(fn)](const asio::error_code& ec) {
                const auto live = owner.lock();
                if (!ec && live && live->generation == generation) fn();
            });
        };
    }
    void ReadRefereed(const std::shared_ptr<RefereeConn>& c);
    void OnRefereeFrame(const std::shared_ptr<RefereeConn>& c, const Bytes& body);
    void EndReferee(const std::shared_ptr<RefereeConn>& c);

    ConnectionRefereeFactory hostedFactory;
    std::unique_ptr<ConnectionReferee> hosted;
    std::vector<std::shared_ptr<RefereeConn>> refereed;  // I/O thread only

    Options options;
    // Declared before the work guard and the acceptor, which are built on it and must be destroyed
    // before it.
    asio::io_context io;
    // Keeps io.run() from returning while no operation is pending.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    tcp::acceptor acceptor;
    std::thread ioThread;
    uint16_t port = 0;
    bool running = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::deque<MatchScript> waiting;  // scripts not yet given a connection
    size_t added = 0;
    size_t accepted = 0;
    std::vector<SessionPtr> sessions;
    std::vector<std::string> failures;
    std::vector<std::thread> scripts;

    void Accept();
    void Read(const SessionPtr& s);
    void OnBytes(const SessionPtr& s, size_t n);
    void Run(const SessionPtr& s);
    // Each returns an empty text on success, else the failure.
    std::string Write(const SessionPtr& s, const Bytes& bytes, const SendShape& shape);
    std::string Await(const SessionPtr& s, const MatchStep& step, const std::set<std::string>& ignored);
    void CloseSocket(const SessionPtr& s);
    std::string Referee(const SessionPtr& s, const MatchStep& step, const std::set<std::string>& ignored);
    bool WaitStopping(std::chrono::milliseconds time);
};

// Waits for one connection and, once it is handed on, calls itself for the next. The socket is
// shared with the handler because it must outlive the pending accept.
void MatchServer::Impl::Accept() {
    auto pending = std::make_shared<tcp::socket>(io);
    acceptor.async_accept(*pending, [this, pending](const asio::error_code& ec) {
        if (ec) return;  // the acceptor was closed by Stop
        std::unique_lock lock(mutex);
        const size_t number = ++accepted;
        // Tested under the same lock that later adds the script thread. Stop sets the flag under
        // this lock before it collects the threads, so a thread is either seen and joined by Stop
        // or not started.
        if (stopping) return;
        // Waiting scripts take precedence, so scripted and refereed connections can share one
        // server.
        if (waiting.empty() && hosted) {
            lock.unlock();
            auto c = std::make_shared<RefereeConn>(std::move(*pending), options.maxFrame);
            asio::error_code ignored;
            c->socket.set_option(tcp::no_delay(true), ignored);
            refereed.push_back(c);
            ReadRefereed(c);
        } else if (waiting.empty()) {
            failures.push_back("connection " + std::to_string(number) + ": no session was added for it");
            asio::error_code ignored;
            pending->close(ignored);
            changed.notify_all();
        } else {
            auto s = std::make_shared<Session>(io, options.maxFrame);
            // Numbers sessions from 1 by scripts handed out. This can differ from the connection
            // number, which also counts refereed and refused connections.
            s->number = sessions.size() + 1;
            s->script = std::move(waiting.front());
            waiting.pop_front();
            s->socket = std::move(*pending);
            asio::error_code ignored;
            s->socket.set_option(tcp::no_delay(true), ignored);
            sessions.push_back(s);
            // Started after the socket has been moved into the session, since the script may write
            // at once.
            scripts.emplace_back([this, s] { Run(s); });
            lock.unlock();
            Read(s);
        }
        Accept();
    });
}

// Keeps one read pending; the handler's copy of `c` holds the connection while it waits.
void MatchServer::Impl::ReadRefereed(const std::shared_ptr<RefereeConn>& c) {
    c->socket.async_read_some(asio::buffer(c->readBuffer), [this, c](const asio::error_code& ec, size_t n) {
        if (ec) {
            EndReferee(c);
            return;
        }
        std::vector<Bytes> bodies;
        const bool ok = c->cutter.Append(c->readBuffer.data(), n, bodies);
        // Frames cut before a bad length are still handled; the connection ends afterwards.
        for (const Bytes& body : bodies) OnRefereeFrame(c, body);
        if (!ok) {
            c->Shut();
            EndReferee(c);
            return;
        }
        ReadRefereed(c);
    });
}

void MatchServer::Impl::OnRefereeFrame(const std::shared_ptr<RefereeConn>& c, const Bytes& body) {
    if (c->closed) return;
    const DecodedFrame frame = DecodeFrame(body, c->level, c->key);
    // A frame that cannot be decoded is dropped without an answer and the connection stays open.
    if (!frame.ok) return;
    if (frame.name == "authenticate") {
        MatchReader r(frame.fields);
        const auto userId = r.Int();
        const auto deviceKey = r.String8();
        const auto token = r.String8();
        const auto version = r.String8();
        const auto authKey = r.Int();
        // All five fields must be present, though only three are kept. A failed read does not move
        // the reader, so a later read may succeed at the wrong place; testing them together
        // catches that.
        if (!userId || !deviceKey || !token || !version || !authKey) {
            c->Send("noticeError",
                    MatchWriter().Byte(1).Int(100).Byte(0).String8("認証に失敗しました。").Data());
            // Close waits for the outbox, so the error notice goes out first.
            c->Close();
            return;
        }
        c->userId = *userId;
        c->token = *token;
        c->authKey = *authKey;
        // A new seed for each answer gives each connection its own key, although the key text is
        // shared.
        const std::string seed = RandomText(16);
        MatchWriter w;
        w.Byte(static_cast<uint8_t>(options.refereeLevel));
        if (options.refereeLevel != ScrambleLevel::None)
            w.Byte(static_cast<uint8_t>(options.refereeDigest)).String8(seed);
        // Plain, then scrambled from here on in both directions.
        c->outbox.push_back(BuildFrame("successAuthenticate", w.Data(), ScrambleLevel::None, {}, true));
        // Pushed directly because Send would use the connection's level, which may already be set
        // by an earlier authentication. As in Send, a write starts if none is running.
        if (c->outbox.size() == 1) c->WriteNext();
        // Changed only after the reply is framed. Reads run on this same thread, so the next frame
        // from the client is already decoded with the new level and key.
        c->level = options.refereeLevel;
        c->key = c->level == ScrambleLevel::None ? Bytes{}
                                                 : DeriveKey(options.refereeDigest, options.keyText, seed);
        c->authenticated = true;
        return;
    }
    // Anything but "authenticate" on a new connection closes it, so the referee hears only from
    // links with a user id and token.
    if (!c->authenticated) {
        c->Close();
        return;
    }
    if (frame.name == "serverKeepAlive") {
        c->Send("serverKeepAlive", {});
    } else if (frame.name != "clientKeepAlive") {
        hosted->OnMessage(*c, frame.name, frame.fields);
    }
}

// Ends a connection once, whichever path gets here first. The caller's handler still holds `c`, so
// the link outlives both OnClosed and its removal from the list.
void MatchServer::Impl::EndReferee(const std::shared_ptr<RefereeConn>& c) {
    if (c->closed) return;
    c->closed = true;
    // Stop destroys the referee before the aborted reads arrive here, so `hosted` may be null and
    // those closings go unreported. Connections that never authenticated are not reported either.
    if (hosted && c->authenticated) hosted->OnClosed(*c);
    refereed.erase(std::remove(refereed.begin(), refereed.end(), c), refereed.end());
}

void MatchServer::Impl::Read(const SessionPtr& s) {
    s->socket.async_read_some(asio::buffer(s->readBuffer), [this, s](const asio::error_code& ec, size_t n) {
        if (ec) {
            std::lock_guard lock(mutex);
            // Set on any read error, so a close from this side counts as closed too.
            s->peerClosed = true;
            changed.notify_all();
            return;
        }
        OnBytes(s, n);
        // A broken stream cannot find its next frame boundary, so reading ends here for good.
        if (!s->cutter.Broken()) Read(s);
    });
}

// Cuts before taking the lock, because the cutter belongs to the I/O thread. Decoding needs the
// lock, since the script thread may be switching the level and key.
void MatchServer::Impl::OnBytes(const SessionPtr& s, size_t n) {
    std::vector<Bytes> bodies;
    const bool ok = s->cutter.Append(s->readBuffer.data(), n, bodies);
    std::lock_guard lock(mutex);
    for (Bytes& body : bodies) {
        const DecodedFrame decoded = DecodeFrame(body, s->level, s->key);
        if (!decoded.ok) {
            if (s->streamError.empty()) s->streamError = "undecodable frame: " + decoded.error;
            continue;
        }
        MatchMessage m{decoded.name, decoded.fields, decoded.flagged, {}};
        // The cutter removed the length field, so it is rebuilt to record the whole frame: a body
        // of 13 bytes gives 17, written 00 00 00 11.
        const auto total = static_cast<uint32_t>(body.size() + 4);
        m.frame = {static_cast<uint8_t>(total >> 24), static_cast<uint8_t>(total >> 16),
                   static_cast<uint8_t>(total >> 8), static_cast<uint8_t>(total)};
        m.frame.insert(m.frame.end(), body.begin(), body.end());
        // The copy must come before the move, which empties `m`.
        s->received.push_back(m);
        s->inbox.push_back(std::move(m));
    }
    if (!ok && s->streamError.empty()) s->streamError = "frame length below 5 or above the limit";
    changed.notify_all();
}

// A pause that Stop can cut short: true when the server is stopping, false when the time has
// passed in full.
bool MatchServer::Impl::WaitStopping(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, time, [this] { return stopping; });
}

// Splits the bytes by the shape and writes the pieces in turn, pausing between them. Ten bytes
// with sizes 3 and 4 go out as (0,3), (3,4) and the rest (7,3); a size beyond the end is cut to
// what is left. It blocks on the I/O thread, so it must not be called from that thread or with the
// mutex held.
std::string MatchServer::Impl::Write(const SessionPtr& s, const Bytes& bytes, const SendShape& shape) {
    std::vector<std::pair<size_t, size_t>> pieces;
    size_t at = 0;
    for (size_t size : shape.pieces) {
        if (at >= bytes.size()) break;
        const size_t n = std::min(size, bytes.size() - at);
        pieces.emplace_back(at, n);
        at += n;
    }
    if (at < bytes.size()) pieces.emplace_back(at, bytes.size() - at);
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && WaitStopping(options.piecePause)) return "server stopped";
        std::promise<asio::error_code> done;
        auto result = done.get_future();
        // Asynchronous, so a peer that stops reading blocks only this script, and Stop's close ends it.
        asio::post(io, [s, &bytes, &done, piece = pieces[i]] {
            asio::async_write(s->socket, asio::buffer(bytes.data() + piece.first, piece.second),
                              [&done](const asio::error_code& ec, size_t) { done.set_value(ec); });
        });
        // Waiting here is what lets the posted handlers refer to `bytes` and `done`, which live in
        // this call and its caller.
        const asio::error_code ec = result.get();
        if (ec) return "write failed: " + ec.message();
    }
    return {};
}

// Takes the next message that is not ignored and compares it with the step. Messages come before
// errors: those that arrived ahead of a close or a bad frame are used up first.
std::string MatchServer::Impl::Await(const SessionPtr& s, const MatchStep& step,
                                     const std::set<std::string>& ignored) {
    const bool wantClose = step.kind == MatchStep::Kind::ExpectClosed;
    std::unique_lock lock(mutex);
    const bool woke = changed.wait_for(lock, step.time, [&] {
        while (!s->inbox.empty() && ignored.count(s->inbox.front().name) > 0) s->inbox.pop_front();
        return !s->inbox.empty() || !s->streamError.empty() || s->peerClosed || stopping;
    });
    if (!woke) return "timed out";
    if (s->inbox.empty()) {
        if (!s->streamError.empty()) return s->streamError;
        // A close satisfies ExpectClosed only here, with no message left and no stream error
        // recorded.
        if (s->peerClosed) return wantClose ? std::string() : "the peer closed the connection";
        return "server stopped";
    }
    MatchMessage m = std::move(s->inbox.front());
    s->inbox.pop_front();
    // The check is the script's own code and may call methods such as Received, which take this
    // mutex.
    lock.unlock();
    if (wantClose) return "got \"" + m.name + "\" instead of a close";
    if (m.name != step.name) return "got \"" + m.name + "\"";
    return step.check ? step.check(m) : std::string();
}

// Passes messages to the step's referee until it reports that it has finished; one that is
// finished from the start consumes nothing. Each wait gets the full idle time again.
std::string MatchServer::Impl::Referee(const SessionPtr& s, const MatchStep& step,
                                       const std::set<std::string>& ignored) {
    if (!step.referee) return "no referee";
    while (!step.referee->Finished()) {
        MatchMessage m;
        {
            std::unique_lock lock(mutex);
            const bool woke = changed.wait_for(lock, step.time, [&] {
                while (!s->inbox.empty() && ignored.count(s->inbox.front().name) > 0) s->inbox.pop_front();
                return !s->inbox.empty() || !s->streamError.empty() || s->peerClosed || stopping;
            });
            if (!woke) return "timed out";
            if (s->inbox.empty()) {
                if (!s->streamError.empty()) return s->streamError;
                return s->peerClosed ? "the peer closed the connection" : "server stopped";
            }
            m = std::move(s->inbox.front());
            s->inbox.pop_front();
        }
        Bytes out;
        // OnMessage runs once, before the loop body takes the lock. The replies to one message are
        // joined and sent in a single write.
        for (const MatchReferee::Reply& reply : step.referee->OnMessage(m)) {
            std::lock_guard lock(mutex);
            const Bytes frame = BuildFrame(reply.name, reply.fields, s->level, s->key, false);
            out.insert(out.end(), frame.begin(), frame.end());
        }
        // Tested before the write, so the replies to a message that failed are not sent.
        if (const std::string failed = step.referee->failure(); !failed.empty()) return failed;
        if (!out.empty()) {
            if (std::string failed = Write(s, out, {}); !failed.empty()) return failed;
        }
    }
    return {};
}

// Closes on the I/O thread, because an Asio socket must not be used from two threads at once, and
// waits until it is done. The caller must not hold the mutex: a handler waiting for it would keep
// the close from running.
void MatchServer::Impl::CloseSocket(const SessionPtr& s) {
    std::promise<void> done;
    auto result = done.get_future();
    asio::post(io, [s, &done] {
        asio::error_code ignored;
        s->socket.shutdown(tcp::socket::shutdown_both, ignored);
        s->socket.close(ignored);
        done.set_value();
    });
    result.get();
}

// The body of a script thread. It runs the steps in order and leaves the loop at the first failure
// with `index` still on that step, which the failure text then names.
void MatchServer::Impl::Run(const SessionPtr& s) {
    std::set<std::string> ignored;
    Bytes held;  // bytes of sends kept for coalescing
    std::string failure;
    size_t index = 0;
    for (; index < s->script.size() && failure.empty(); ++index) {
        const MatchStep& step = s->script[index];
        const bool sends = step.kind == MatchStep::Kind::Send || step.kind == MatchStep::Kind::SendRaw ||
                           step.kind == MatchStep::Kind::SuccessAuthenticate;
        // Held bytes must go out before any step that does not send; otherwise an Expect could
        // wait for the answer to a message still held here. A failed write is reported under the
        // step that forced it.
        if (!sends && !held.empty()) {
            failure = Write(s, held, {});
            held.clear();
            if (!failure.empty()) break;
        }
        switch (step.kind) {
            case MatchStep::Kind::Expect:
            case MatchStep::Kind::ExpectClosed:
                failure = Await(s, step, ignored);
                break;
            case MatchStep::Kind::Send:
            case MatchStep::Kind::SendRaw:
            case MatchStep::Kind::SuccessAuthenticate: {
                Bytes frame;
                {
                    std::lock_guard lock(mutex);
                    if (step.kind == MatchStep::Kind::SendRaw) {
                        frame = step.bytes;
                    } else {
                        // The authentication answer is plain at any level, since it carries the
                        // seed the client needs to derive the key.
                        const bool plain = step.plain || step.kind == MatchStep::Kind::SuccessAuthenticate;
                        frame = BuildFrame(step.name, step.bytes, s->level, s->key, plain);
                    }
                    // The switch happens before the write, so every flagged reply of the client finds it.
                    if (step.kind == MatchStep::Kind::SuccessAuthenticate) {
                        s->level = step.level;
                        s->key = step.level == ScrambleLevel::None
                                     ? Bytes{}
                                     : DeriveKey(step.digest, options.keyText, step.seed);
                    }
                }
                held.insert(held.end(), frame.begin(), frame.end());
                // A held step adds its bytes to the next send. The shape of the step that finally
                // writes applies to the whole joined run, counted from its first byte.
                if (!step.shape.holdForNext) {
                    failure = Write(s, held, step.shape);
                    held.clear();
                }
                break;
            }
            case MatchStep::Kind::Silence:
                // Passes when the time runs out. Messages arriving meanwhile stay in the inbox for
                // the next step that reads it.
                if (WaitStopping(step.time)) failure = "server stopped";
                break;
            case MatchStep::Kind::Ignore:
                // Names add up over the script and are not removed again; they affect the steps
                // that follow.
                ignored.insert(step.names.begin(), step.names.end());
                break;
            case MatchStep::Kind::Close:
                CloseSocket(s);
                break;
            case MatchStep::Kind::Referee:
                failure = Referee(s, step, ignored);
                break;
        }
        if (!failure.empty()) break;
    }
    // Sends still held when the script ends. A failure here has no step to describe, so the number
    // reported is one past the last.
    if (failure.empty() && !held.empty()) failure = Write(s, held, {});
    // Must come before the lock below, as CloseSocket requires. A script that succeeds leaves its
    // socket open until Stop, unless it closed it itself.
    if (!failure.empty()) CloseSocket(s);
    std::lock_guard lock(mutex);
    if (!failure.empty()) {
        const MatchStep* step = index < s->script.size() ? &s->script[index] : nullptr;
        failures.push_back("session " + std::to_string(s->number) + " step " + std::to_string(index + 1) +
                           (step ? " (" + Describe(*step) + ")" : std::string()) + ": " + failure);
    }
    // Set after a failure as well, so WaitFinished does not wait for a script that has given up.
    s->finished = true;
    changed.notify_all();
}

MatchServer::MatchServer(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

// The threads must be joined before impl_ goes: they use it, and destroying a joinable std::thread
// ends the program.
MatchServer::~MatchServer() {
    Stop();
}

bool MatchServer::Start() {
    Impl& d = *impl_;
    if (d.running) return false;
    try {
        // Port 0 lets the system choose a free port, which is read back below.
        const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
        d.acceptor.open(endpoint.protocol());
        d.acceptor.set_option(tcp::acceptor::reuse_address(true));
        d.acceptor.bind(endpoint);
        d.acceptor.listen();
        d.port = d.acceptor.local_endpoint().port();
    } catch (const std::exception&) {
        asio::error_code ignored;
        // Leaves the acceptor closed, so that a later Start can open it again.
        d.acceptor.close(ignored);
        return false;
    }
    d.io.restart();
    d.work.emplace(d.io.get_executor());
    // The referee is created before the first accept and before the I/O thread exists, so nothing
    // can call it while it is being built.
    if (d.hostedFactory) d.hosted = d.hostedFactory(d);
    d.Accept();
    d.ioThread = std::thread([this] { impl_->io.run(); });
    d.running = true;
    return true;
}

void MatchServer::Stop() {
    Impl& d = *impl_;
    if (!d.running) return;
    {
        std::lock_guard lock(d.mutex);
        // Changed under the mutex so that a waiter between testing its condition and going to
        // sleep cannot miss the signal that follows.
        d.stopping = true;
    }
    d.changed.notify_all();
    // Closing first aborts every write a script waits on; the I/O thread runs until the scripts are done.
    asio::post(d.io, [&d] {
        asio::error_code ignored;
        d.acceptor.close(ignored);
        std::lock_guard lock(d.mutex);
        for (auto& s : d.sessions) {
            s->socket.shutdown(tcp::socket::shutdown_both, ignored);
            s->socket.close(ignored);
        }
        for (auto& c : d.refereed) c->Shut();
        // Its pending timers end with it, so the I/O thread can finish.
        d.hosted.reset();
    });
    std::vector<std::thread> scripts;
    {
        std::lock_guard lock(d.mutex);
        // Moved out so that the joins below run without the mutex, which the scripts need in order
        // to finish.
        scripts.swap(d.scripts);
    }
    for (auto& t : scripts) t.join();
    // Released only after the scripts are joined. If io.run() returned earlier, a script waiting
    // on a posted write or close would never be woken.
    d.work.reset();
    d.ioThread.join();
    d.refereed.clear();
    d.running = false;
}

// Takes effect at the next Start, which is where the factory is called.
void MatchServer::SetConnectionReferee(ConnectionRefereeFactory factory) {
    impl_->hostedFactory = std::move(factory);
}

// Null before Start, after Stop, or when no factory was set. The server owns the referee and the
// I/O thread uses it, so reach its state through Run while the server is running.
ConnectionReferee* MatchServer::Hosted() const {
    return impl_->hosted.get();
}

// Runs fn on the I/O thread and waits for it, so fn sees the referee between two calls; when the
// server is not running, fn runs on the calling thread. Called from the I/O thread itself, it
// would wait forever.
void MatchServer::Run(const std::function<void()>& fn) {
    if (!impl_->running) {
        fn();
        return;
    }
    std::promise<void> done;
    auto result = done.get_future();
    asio::post(impl_->io, [&] {
        fn();
        done.set_value();
    });
    result.get();
}

// 0 until Start has succeeded once.
uint16_t MatchServer::Port() const {
    return impl_->port;
}

// Scripts go to connections in the order they were added. Adding one while the server runs is
// allowed, but it must be there before its connection is accepted.
void MatchServer::AddSession(MatchScript script) {
    std::lock_guard lock(impl_->mutex);
    impl_->waiting.push_back(std::move(script));
    ++impl_->added;
}

// True once each added script has had a connection and ended, failed ones included; whether they
// passed is told by Failures. With no scripts added it returns true at once, and it returns false
// when the bound runs out.
bool MatchServer::WaitFinished(std::chrono::milliseconds bound) const {
    std::unique_lock lock(impl_->mutex);
    return impl_->changed.wait_for(lock, bound, [this] {
        const size_t done = static_cast<size_t>(std::count_if(impl_->sessions.begin(), impl_->sessions.end(),
                                                              [](const auto& s) { return s->finished; }));
        return impl_->waiting.empty() && done == impl_->added;
    });
}

std::vector<std::string> MatchServer::Failures() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->failures;
}

// Sessions count from 1. An unknown number gives an empty list, just like a session that has
// received nothing.
std::vector<MatchMessage> MatchServer::Received(size_t session) const {
    std::lock_guard lock(impl_->mutex);
    for (const auto& s : impl_->sessions) {
        if (s->number == session) return s->received;
    }
    return {};
}

// Includes connections that were refused or handed to the referee.
size_t MatchServer::Accepted() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accepted;
}

}  // namespace standin
