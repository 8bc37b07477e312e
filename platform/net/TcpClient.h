#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct TcpReadResult {
    // False when the read failed; Connected() turns false right after the completion has run.
    bool ok = false;
    // With ok, 0 means the peer closed the stream.
    size_t bytes = 0;
};

// One TCP connection over standalone asio, used once: connect, read and write, close. Reads complete
// on the connection's single I/O thread; writes are queued in order to that thread and their errors
// swallowed. No asio exception leaves this class; anything else that a completion throws is handed to
// the main thread's runtime as a fault.
class TcpClient {
public:
    static constexpr size_t MaxRead = 1024;

    TcpClient();
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Blocks until connected or the time is up; true when connected. Only the first connect of a client
    // can succeed.
    bool Connect(const std::string& host, uint16_t port, std::chrono::milliseconds timeout);
    // Runs Connect on a thread of its own and then done(connected) on that thread. False when the thread
    // cannot be started or a connect already started (done is then not called).
    bool ConnectAsync(std::string host, uint16_t port, std::chrono::milliseconds timeout,
                      std::function<void(bool)> done);

    bool Connected() const;

    // One read of at most MaxRead bytes into buffer, which must stay valid until done has run on the I/O
    // thread. False (and done not called) when the connection is not open.
    bool ReadAsync(uint8_t* buffer, size_t size, std::function<void(TcpReadResult)> done);
    void Write(const uint8_t* data, size_t size);
    // Waits, for a bounded time, until every queued write has reached the system or failed.
    void Flush();
    // Ends the connection; a read outstanding completes with ok false. Never blocks.
    void Close();
    // Closes, then waits until the client's threads have finished their last completion, so nothing of
    // the client runs afterwards. Called on one of those threads it only closes. The destructor does it.
    void Shutdown();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
