#pragma once

#include <string>

#include "match/net/ByteBuffer.h"
#include "match/net/SocketDisconnectType.h"

namespace morvane {

// What a match connection reports to its owner. Every report arrives on the main thread inside
// SocketBase::Update, in the order the connection made them.
class SocketClientHandler {
public:
    virtual ~SocketClientHandler() = default;
    // Never raised by the connection.
    virtual void OnBeginConnect(const std::string& host, int port) = 0;
    virtual void OnConected() = 0;
    virtual void OnConectedFailed() = 0;
    virtual void OnDisconected(SocketDisconnectType type) = 0;
    // The frame without its length field; the handler may move it away.
    virtual void OnReciveMessage(ByteBuffer& buffer) = 0;
};

}  // namespace morvane
