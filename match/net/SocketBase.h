#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "match/net/ByteBuffer.h"
#include "match/net/FrameCutter.h"
#include "match/net/SocketClientHandler.h"
#include "match/net/SocketDisconnectType.h"
#include "platform/net/TcpClient.h"

namespace morvane {

// One TCP connection to the match server: connects on a thread of its own, reads on the I/O thread,
// cuts the stream into frames and queues them, and hands them to the handler in Update on the main
// thread. The connection's reports (connected, failed, disconnected) travel through the same queue as
// control entries, so every report reaches the handler on the main thread, in order with the frames.
// Used for one connection; Update, Send and Disconnect are main-thread calls, and it is never destroyed
// from inside one of its own reports.
class SocketBase {
public:
    static constexpr int BufferSize = 1024;
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{10000};

    explicit SocketBase(SocketClientHandler* handler,
                        std::chrono::milliseconds connectTimeout = DefaultConnectTimeout);
    // Ends the connection without a report and waits for its threads.
    virtual ~SocketBase();
    SocketBase(const SocketBase&) = delete;
    SocketBase& operator=(const SocketBase&) = delete;

    // False when connected, or a connection exists or is being opened. Otherwise opens the connection on
    // a thread, which queues OnConected or OnConectedFailed; when that thread cannot start, queues
    // OnConectedFailed and returns false.
    virtual bool Connect(const std::string& host, int port);
    // Hands every queued frame and report to the handler, in order, then checks the network and the TCP
    // client (a disconnect found there is handed over before Update returns).
    void Update();
    void Send(const ByteBuffer& buffer);
    // Writes and flushes the first length bytes; errors are swallowed.
    void Send(const uint8_t* bytes, int32_t length);
    // When connected, ends the connection and queues the report Normal.
    void Disconnect();
    bool connected() const { return connected_; }

protected:
    // Ends the connection and queues the report type, exactly once per connection, from any thread.
    void OnDisconnect(SocketDisconnectType type);
    SocketClientHandler* socketClientHandler() const { return socketClientHandler_; }

private:
    struct StateObject {
        std::array<uint8_t, BufferSize> buffer{};
        FrameCutter cutter;
        // Last, so it is shut down before the buffers its completions use go away.
        platform::TcpClient tcpClient;
    };

    // A received frame, or one of the connection's reports.
    struct Entry {
        enum class Kind { Frame, Connected, ConnectFailed, Disconnected };
        Kind kind = Kind::Frame;
        ByteBuffer frame;
        SocketDisconnectType type = SocketDisconnectType::Normal;
    };

    void OnConnect(StateObject* state, bool opened);
    void Queue(Entry entry);
    void HandOver();
    void StartRead(StateObject* state);
    void ReadCallback(StateObject* state, platform::TcpReadResult read);
    // Shuts down and frees connections that have ended; main thread only.
    void FreeRetired();

    SocketClientHandler* socketClientHandler_;
    std::chrono::milliseconds connectTimeout_;

    std::mutex mutex_;
    std::atomic<bool> connected_{false};
    bool closing_ = false;
    std::unique_ptr<StateObject> opening_;
    std::unique_ptr<StateObject> stateObject_;
    // Ended connections wait here until the main thread can join their threads.
    std::vector<std::unique_ptr<StateObject>> retired_;

    std::mutex queueMutex_;
    std::deque<Entry> queueRecieves_;
};

}  // namespace morvane
