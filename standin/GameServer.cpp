/*
 * Runs an HTTPS server on the loopback address that answers each POST through a handler registered
 * under the command's name. Serve takes a request through deciphering, logging, the checks, an
 * injected fault if one is set, the handler and enciphering. Handlers, faults and the log are
 * shared between connections under the listener's mutex, and a second mutex keeps the handlers
 * serial. Start prepares the certificate and the route before it listens, so the port is asked for
 * after it; handlers and faults may be set before or after.
 */
#include "standin/GameServer.h"

#include "standin/LoopbackListener.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "standin/TextCipher.h"

namespace standin {
namespace {

// The check in Serve compares the whole header, so the same type with a charset parameter is
// answered 415. Error texts go out under this type too.
constexpr char kContentType[] = "application-mahjong/json";

}  // namespace

struct GameServer::Impl : LoopbackListener {
    Options options;
    std::string passPhrase;
    std::string iv;
    std::shared_ptr<TestCa> ca;
    // The listener's mutex guards the handlers, faults, log and the stop signal.
    std::mutex handlerMutex;  // handlers run one at a time
    std::map<std::string, Handler> handlers;
    std::map<std::string, Fault> faults;
    std::vector<std::pair<uint64_t, GameRequest>> log;  // with an id to find the entry again
    // Counts on even when no entry is kept or the log is cleared, so an id is never reused.
    uint64_t lastId = 0;

    void Serve(const httplib::Request& req, httplib::Response& res);
    std::optional<Fault> TakeFault(const std::string& command);
    uint64_t Log(const GameRequest& entry);
    void Answer(httplib::Response& res, uint64_t id, int status, const std::string& body);
};

// Hands out a copy and uses up one application. A count of 2 drops to 1 and the fault stays, 1
// drops to 0 and the entry goes, and -1 is left alone.
std::optional<GameServer::Fault> GameServer::Impl::TakeFault(const std::string& command) {
    std::lock_guard lock(mutex);
    auto it = faults.find(command);
    if (it == faults.end()) return std::nullopt;
    Fault fault = it->second;
    if (it->second.count > 0 && --it->second.count == 0) faults.erase(it);
    return fault;
}

uint64_t GameServer::Impl::Log(const GameRequest& entry) {
    std::lock_guard lock(mutex);
    if (!options.keepRequests) return ++lastId;
    log.emplace_back(++lastId, entry);
    return lastId;
}

// Fills in the log entry before the reply is sent, so a client that has its answer also finds the
// status in the log. The search runs from the newest entry and finds nothing when requests are not
// kept or were cleared meanwhile.
void GameServer::Impl::Answer(httplib::Response& res, uint64_t id, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, kContentType);
    std::lock_guard lock(mutex);
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        if (it->first == id) {
            it->second.status = status;
            break;
        }
    }
}

// The order of the checks decides the status: a wrong path gives 404 even if the type and body are
// wrong too. A request refused by them uses up no fault.
void GameServer::Impl::Serve(const httplib::Request& req, httplib::Response& res) {
    GameRequest entry;
    entry.path = req.matches[1];
    entry.command = req.matches[2];
    entry.contentType = req.get_header_value("Content-Type");
    const TextCipher cipher(passPhrase, iv);
    const auto text = cipher.Decrypt(req.body);
    if (text) entry.text = *text;
    // Logged on arrival, so a request still held by a delay is already visible.
    const uint64_t id = Log(entry);

    if (entry.path != options.path) return Answer(res, id, 404, "unknown path");
    if (entry.contentType != kContentType) return Answer(res, id, 415, "unexpected content type");
    if (!text) return Answer(res, id, 400, "body does not decipher");
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // tests.
    const nlohmann::json request = nlohmann::json::parse(*text, nullptr, false);
    if (request.is_discarded()) return Answer(res, id, 400, "body is not JSON");

    const auto fault = TakeFault(entry.command);
    if (fault && fault->kind == Fault::Kind::Close) {
        // Unanswered: the peer sees the connection end before any reply byte (status stays 0).
        if (req.ssl != nullptr) ::shutdown(SSL_get_fd(req.ssl), SHUT_RDWR);
        return;
    }
    if (fault && fault->kind == Fault::Kind::Status) return Answer(res, id, fault->status, "injected status");
    if (fault && fault->kind == Fault::Kind::Delay) {
        std::unique_lock lock(mutex);
        // Waiting releases the mutex, so other requests, On and SetFault go on during the delay.
        stopCv.wait_for(lock, fault->delay, [this] { return stopping; });
    }

    // The handler is copied out so that the mutex is free while it runs.
    Handler handler;
    {
        std::lock_guard lock(mutex);
        auto it = handlers.find(entry.command);
        if (it != handlers.end()) handler = it->second;
    }
    if (!handler) return Answer(res, id, 404, "no handler");
    nlohmann::json reply;
    try {
        std::lock_guard lock(handlerMutex);
        reply = handler(request);
    } catch (const std::exception& e) {
        return Answer(res, id, 500, std::string("handler failed: ") + e.what());
    }
    const std::string plain = reply.dump();
    // Tested after the handler has run, so its effects on the state take place even when the reply
    // is spoilt.
    if (fault && fault->kind == Fault::Kind::RawBody) return Answer(res, id, 200, plain);
    if (fault && fault->kind == Fault::Kind::NotBase64) return Answer(res, id, 200, "%%not*base64%%");
    const auto body = cipher.Encrypt(plain);
    if (!body) return Answer(res, id, 500, "reply does not encipher");
    Answer(res, id, 200, *body);
}

// The pass phrase and vector are settled here, so a client can be configured with them before
// Start.
GameServer::GameServer(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->passPhrase = impl_->options.passPhrase.empty() ? RandomText(34) : impl_->options.passPhrase;
    impl_->iv = impl_->options.iv.empty() ? RandomText(16) : impl_->options.iv;
    impl_->ca = impl_->options.ca;
}

GameServer::GameServer() : GameServer(Options{}) {}

GameServer::~GameServer() {
    Stop();
}

bool GameServer::Start() {
    Impl& d = *impl_;
    // A second Start fails while a server exists. The vector must be 16 bytes, the size of the
    // random one.
    if (d.server || d.passPhrase.empty() || d.iv.size() != 16) return false;
    if (!d.ca) d.ca = TestCa::Create();
    if (!d.ca) return false;
    if (!d.options.caFile.empty() && !d.ca->WriteCertificate(d.options.caFile)) return false;
    X509* cert = nullptr;
    EVP_PKEY* key = nullptr;
    if (!d.ca->IssueServerCertificate(&cert, &key)) return false;
    // The callback runs inside the SSLServer constructor, which is why both objects can be freed
    // right after it.
    d.server = std::make_unique<httplib::SSLServer>([cert, key](SSL_CTX& ctx) {
        // The context takes its own references to the certificate and the key.
        return SSL_CTX_set_min_proto_version(&ctx, TLS1_2_VERSION) == 1 &&
               SSL_CTX_use_certificate(&ctx, cert) == 1 && SSL_CTX_use_PrivateKey(&ctx, key) == 1;
    });
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!d.server->is_valid()) {
        d.server.reset();
        return false;
    }
    // Replies go out at once instead of waiting on the peer's acknowledgement of the last segment.
    d.server->set_tcp_nodelay(true);
    // A client keeps one connection for a whole session, as the game client's HTTP layer does.
    d.server->set_keep_alive_max_count(100000);
    // The two groups become matches 1 and 2 in Serve. The first is greedy: "/a/b/login.mvk" gives
    // path "a/b" and command "login".
    d.server->Post(R"(/(.+)/([^/]+)\.mvk)",
                   [this](const httplib::Request& req, httplib::Response& res) { impl_->Serve(req, res); });
    return d.Listen();
}

void GameServer::Stop() {
    impl_->Stop();
}

uint16_t GameServer::Port() const {
    return static_cast<uint16_t>(impl_->port);
}
std::string GameServer::HostPath() const {
    return "127.0.0.1:" + std::to_string(impl_->port) + "/" + impl_->options.path;
}
const std::string& GameServer::PassPhrase() const {
    return impl_->passPhrase;
}
const std::string& GameServer::Iv() const {
    return impl_->iv;
}
const std::shared_ptr<TestCa>& GameServer::Ca() const {
    return impl_->ca;
}

void GameServer::On(const std::string& command, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[command] = std::move(handler);
}
// Replaces an earlier fault for the command whole, with whatever was left of its count.
void GameServer::SetFault(const std::string& command, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.insert_or_assign(command, fault);
}
void GameServer::ClearFault(const std::string& command) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.erase(command);
}
std::vector<GameRequest> GameServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    std::vector<GameRequest> out;
    for (const auto& [id, entry] : impl_->log) out.push_back(entry);
    return out;
}
void GameServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
}

}  // namespace standin
