#pragma once

namespace morvane {

// Why a match connection ended.
enum class SocketDisconnectType {
    Normal = 0,            // asked for by the client
    NotReachable = 1,      // the device has no network
    NotConnected = 2,      // the TCP client reports not connected
    NullStream = 3,        // no stream to read
    SockeError = 4,        // not raised
    ZeroByteRecieved = 5,  // the peer closed the stream
    KeepAliveTimeout = 6,  // raised by the match client's keep-alive
    Unknown = 7,           // the received bytes cannot be framed
};

}  // namespace morvane
