/*
 * Frames outgoing messages and applies the scrambling agreed with the server. CreateMessageBuffer
 * reserves the length and flag, the caller adds its fields, and SendCommand scrambles and sends;
 * GetCommand does the reverse for received frames. InitCrypt derives the key from the server's
 * seed, and both directions then use the same level and key. Connect clears them, so a new
 * connection starts plain.
 */
#include "match/net/SocketClient.h"

#include <span>

#include "platform/crypto/Digest.h"

namespace morvane {
namespace {

// Offset of the name length in an outgoing scrambled frame, after the length field and flag byte.
constexpr int32_t kNameLengthAt = 5;

}  // namespace

SocketClient::SocketClient(SocketClientHandler* handler, std::string keyText,
                           std::chrono::milliseconds connectTimeout)
    : SocketBase(handler, connectTimeout), keyText_(std::move(keyText)) {}

bool SocketClient::Connect(const std::string& host, int port) {
    socketSecurityLevel_ = SocketSecurityLevel::none;
    socketSecurityType_ = SocketSecurityType::unknown;
    socketSecurityBytes_.clear();
    return SocketBase::Connect(host, port);
}

ByteBuffer SocketClient::CreateMessageBuffer(const std::string& messageName, bool dontCrypt) const {
    ByteBuffer buffer;
    buffer.WriteInt(0);
    // The zero flag is what tells a scrambled frame from a plain one, whose first byte is its name
    // length.
    if (!dontCrypt && socketSecurityLevel_ != SocketSecurityLevel::none) buffer.WriteByte(0);
    buffer.WriteString(messageName);
    return buffer;
}

void SocketClient::SendCommand(ByteBuffer& buffer, bool dontCrypt) {
    if (!dontCrypt && buffer.Length() > kNameLengthAt) {
        if (socketSecurityLevel_ == SocketSecurityLevel::level2) {
            buffer.Encrypt(kNameLengthAt, socketSecurityBytes_, 0);
        } else if (socketSecurityLevel_ == SocketSecurityLevel::level1) {
            const int32_t nameLength = buffer.buffer()[kNameLengthAt];
            // The name stays readable at level1. For a 10-byte name such as "ochimodori",
            // scrambling starts at 5 + 1 + 10 = 16.
            buffer.Encrypt(kNameLengthAt + 1 + nameLength, socketSecurityBytes_, 0);
        }
    }
    // Filled in last, when all fields are in place; scrambling starts at offset 5 or later and so
    // leaves this field plain.
    buffer.WriteInt(0, buffer.Length());
    Send(buffer);
}

std::string SocketClient::GetCommand(ByteBuffer& buffer) const {
    const bool flagged =
        buffer.Remaining() > 0 && buffer.buffer()[static_cast<size_t>(buffer.read_pointer())] == 0;
    if (socketSecurityLevel_ == SocketSecurityLevel::none || !flagged) return buffer.ReadString8();
    buffer.ReadByte();
    if (socketSecurityLevel_ == SocketSecurityLevel::level1) {
        std::string name = buffer.ReadString8();
        if (!buffer.Failed()) buffer.Decrypt(socketSecurityBytes_, 0);
        return name;
    }
    if (socketSecurityLevel_ == SocketSecurityLevel::level2) {
        // Level2 covers the name too, so unscrambling has to come before reading it.
        buffer.Decrypt(socketSecurityBytes_, 0);
        return buffer.ReadString8();
    }
    return {};
}

bool SocketClient::InitCrypt(ByteBuffer& buffer) {
    // Cleared first so that each failing return leaves scrambling off.
    socketSecurityLevel_ = SocketSecurityLevel::none;
    if (buffer.Remaining() <= 0) return true;
    const uint8_t level = buffer.ReadByte();
    if (level == 0) return true;
    const uint8_t type = buffer.ReadByte();
    const std::string seed = buffer.ReadString8();
    if (buffer.Failed()) return false;

    // The key text comes first, then the seed: "ab" and "12" are digested as "ab12". The key is
    // 64, 32 or 16 bytes long for SHA-512, SHA-256 or MD5.
    const std::string material = keyText_ + seed;
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(material.data()), material.size());
    std::vector<uint8_t> key;
    auto take = [&key](const auto& digest) { key.assign(digest.begin(), digest.end()); };
    switch (static_cast<SocketSecurityType>(type)) {
        case SocketSecurityType::SHA512:
            take(platform::Digest::Sha512(bytes));
            break;
        case SocketSecurityType::SHA256:
            take(platform::Digest::Sha256(bytes));
            break;
        case SocketSecurityType::MD5:
            take(platform::Digest::Md5(bytes));
            break;
        default:
            socketSecurityType_ = SocketSecurityType::unknown;
            return false;
    }
    socketSecurityType_ = static_cast<SocketSecurityType>(type);
    socketSecurityBytes_ = std::move(key);
    socketSecurityLevel_ = static_cast<SocketSecurityLevel>(level);
    return true;
}

}  // namespace morvane
