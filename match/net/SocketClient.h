#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "match/net/ByteBuffer.h"
#include "match/net/SocketBase.h"
#include "match/net/SocketSecurityLevel.h"
#include "match/net/SocketSecurityType.h"

namespace morvane {

// The match connection with its message frame (length, flag byte while scrambling, name, fields) and
// the scrambling negotiated by "successAuthenticate". Scrambling state lives for one connection.
class SocketClient : public SocketBase {
public:
    // keyText is the short text shared with the match server that, followed by the server's seed,
    // makes the scrambling key; it is a setting.
    SocketClient(SocketClientHandler* handler, std::string keyText,
                 std::chrono::milliseconds connectTimeout = DefaultConnectTimeout);

    // Forgets any scrambling, then connects.
    bool Connect(const std::string& host, int port) override;

    // A buffer holding the length placeholder, the flag byte unless dontCrypt or scrambling is off, and
    // the name. Give the same dontCrypt to SendCommand.
    ByteBuffer CreateMessageBuffer(const std::string& messageName, bool dontCrypt) const;
    // Scrambles (unless dontCrypt), fills in the total length and sends.
    void SendCommand(ByteBuffer& buffer, bool dontCrypt);
    // Reads the name of a received frame, unscrambling the frame as it goes. A plain frame (first byte
    // not 0) is read plainly at any level. On a read failure the name read so far is returned and the
    // buffer is marked failed.
    std::string GetCommand(ByteBuffer& buffer) const;
    // Takes the fields of "successAuthenticate": level, digest type, seed. False (scrambling off) when
    // the digest type is unknown or the fields cannot be read.
    bool InitCrypt(ByteBuffer& buffer);

    SocketSecurityLevel socketSecurityLevel() const { return socketSecurityLevel_; }
    SocketSecurityType socketSecurityType() const { return socketSecurityType_; }
    const std::vector<uint8_t>& socketSecurityBytes() const { return socketSecurityBytes_; }

private:
    std::string keyText_;
    SocketSecurityLevel socketSecurityLevel_ = SocketSecurityLevel::none;
    SocketSecurityType socketSecurityType_ = SocketSecurityType::unknown;
    std::vector<uint8_t> socketSecurityBytes_;
};

}  // namespace morvane
