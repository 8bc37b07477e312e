#pragma once
// The hosted referees of the match stand-in: unlike a scripted session's referee step, a hosted referee
// owns whole connections, so it can seat several clients at one table, keep time and go on while a seat's
// connection is gone. A game plugs in as a ConnectionReferee and sees each client connection as a
// RefereeLink. The server itself answers "authenticate" (with the scrambling it is set
// to) and the keep-alive questions; every other message of an authenticated connection goes to the
// referee. All of it runs on the server's I/O thread, one call at a time, so a referee needs no locks.
//
//   standin::MatchServer server({.keyText = "Ab"});
//   server.SetConnectionReferee([](standin::RefereeHost& host) {
//       return std::make_unique<standin::MahjongReferee>(host, standin::MahjongRefereeOptions{});
//   });
//   server.Start();   // connections without a scripted session are refereed
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "standin/MatchFrame.h"

namespace standin {

// One authenticated client connection.
class RefereeLink {
public:
    virtual ~RefereeLink() = default;
    // Queues a message; it goes out scrambled as the connection negotiated.
    virtual void Send(const std::string& name, const Bytes& fields) = 0;
    // Closes the connection after what is queued has gone out; OnClosed follows.
    virtual void Close() = 0;

    // What "authenticate" said.
    int32_t userId = 0;
    std::string token;
    int32_t authKey = 0;
};

// A timer on the I/O thread: setting it again replaces the pending call; destroying it cancels it.
using RefereeTimer = std::function<void(std::chrono::milliseconds delay, std::function<void()> fn)>;

class RefereeHost {
public:
    virtual ~RefereeHost() = default;
    virtual RefereeTimer MakeTimer() = 0;
};

class ConnectionReferee {
public:
    virtual ~ConnectionReferee() = default;
    virtual void OnMessage(RefereeLink& link, const std::string& name, const Bytes& fields) = 0;
    // The connection is gone; the link is destroyed when this returns.
    virtual void OnClosed(RefereeLink& link) = 0;
};

using ConnectionRefereeFactory = std::function<std::unique_ptr<ConnectionReferee>(RefereeHost& host)>;

}  // namespace standin
