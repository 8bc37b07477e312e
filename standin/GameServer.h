#pragma once
// Stand-in game server: HTTPS on 127.0.0.1 and a free port with a certificate from a TestCa.
// Serves POST /<path>/<command>.mvk with content type "application-mahjong/json" and an enciphered body.
//
// Usage:
//   standin::GameServer server({.caFile = dir + "/ca.pem"});
//   ASSERT_TRUE(server.Start());
//   server.On("login", [](const nlohmann::json& req) {
//       return nlohmann::json{{"resultType", 0}, {"resultCode", 0}, {"token", "t1"}};
//   });
//   server.SetFault("timeProc", standin::GameServer::Fault::Status(500));
//   // client settings: host server.HostPath() ("127.0.0.1:PORT/mjg"), pass phrase server.PassPhrase(),
//   // vector server.Iv(), extra CA file dir + "/ca.pem"
//   ... after the exchange: server.Requests()[0].text is the compact request text as deciphered.
//
// Statuses of its own: 404 for another path or a command without handler, 415 for another content
// type, 400 for a body that does not decipher or parse. Handlers run one at a time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/TestCa.h"

namespace standin {

struct GameRequest {
    std::string command;
    std::string path;         // the segment before the command ("mjg")
    std::string contentType;  // as received
    std::string text;         // the request text exactly as deciphered; empty when it did not decipher
    int status = 0;           // the HTTP status answered; 0 while held by a delay or for a closed connection
};

class GameServer {
public:
    using Handler = std::function<nlohmann::json(const nlohmann::json& request)>;

    struct Fault {
        enum class Kind { Delay, Status, RawBody, NotBase64, Close };
        static Fault Delay(std::chrono::milliseconds time) { return {Kind::Delay, time, 0}; }
        static Fault Status(int status) { return {Kind::Status, {}, status}; }
        static Fault RawBody() { return {Kind::RawBody, {}, 0}; }      // the reply JSON unenciphered
        static Fault NotBase64() { return {Kind::NotBase64, {}, 0}; }  // a body outside the alphabet
        static Fault Close() { return {Kind::Close, {}, 0}; }          // the connection closed unanswered
        Kind kind;
        std::chrono::milliseconds delay;  // Delay: wait this long (or until Stop), then answer normally
        int status;
        int count = -1;  // how many requests it applies to; -1: all until cleared
    };

    struct Options {
        std::string path = "mjg";
        std::shared_ptr<TestCa> ca;  // null: the server makes its own
        std::string caFile;          // when set, Start writes the CA certificate there
        std::string passPhrase;      // empty: 34 random letters and digits
        std::string iv;              // empty: 16 random letters and digits
        // Whether Requests() keeps every request text; a lasting world keeps none, so a long session
        // neither grows nor holds the passwords a player typed.
        bool keepRequests = true;
    };

    GameServer();
    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    bool Start();
    void Stop();
    uint16_t Port() const;
    // "127.0.0.1:PORT/mjg": the client's server address (without "https://").
    std::string HostPath() const;
    const std::string& PassPhrase() const;
    const std::string& Iv() const;
    const std::shared_ptr<TestCa>& Ca() const;

    void On(const std::string& command, Handler handler);
    void SetFault(const std::string& command, Fault fault);
    void ClearFault(const std::string& command);

    std::vector<GameRequest> Requests() const;
    void ClearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace standin
