/*
 * Runs one TCP connection on an asio context that changes hands. Connect drives the context on the
 * calling thread until the socket is open, then starts an I/O thread that runs it from there on.
 * ReadAsync, Write and Close check the phase under the mutex and post their socket work to that
 * thread, which handles it in posting order. Threads and completions share ownership of the state,
 * so it lasts until the last of them is finished. Close begins the end, and Shutdown then joins
 * the connect thread before the I/O thread.
 */
#include "platform/net/TcpClient.h"

#include <asio.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/runtime/MainThread.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

// The longest Flush holds its caller when the peer has stopped taking bytes.
constexpr auto kFlushBound = std::chrono::seconds(2);

// Changed only under the mutex and never backwards: a client closed while Idle or Connecting
// cannot become Connected later.
enum class Phase { Idle, Connecting, Connected, Closed };

// A completion that throws anything but asio's own error is a bug of its owner: the main thread
// reports it through the runtime's fault handler, which fails the running test.
void ReportToMain(std::exception_ptr error) {
    std::string what = "a TCP completion threw: ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what += e.what();
    } catch (...) {
        what += "an exception that is not a std::exception";
    }
    PostToMain([what] {
        if (Runtime* runtime = Runtime::Current()) runtime->ReportFault(what);
    });
}

// A thread that joins itself gets an exception, and destroying a std::thread that is still
// joinable terminates the process, so a client destroyed from its own callback must detach
// instead.
void JoinOrLeave(std::thread& thread) {
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();  // the thread holds the state it needs until it returns
    else
        thread.join();
}

}  // namespace

struct TcpClient::Impl : std::enable_shared_from_this<TcpClient::Impl> {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    // Keeps io.run() from returning while no read or write is pending; Connect sets it and Close
    // drops it.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread ioThread;
    std::thread connectThread;

    mutable std::mutex mutex;
    std::condition_variable flushed;
    Phase phase = Phase::Idle;
    std::atomic<bool> connected{false};
    // Touched on the I/O thread only.
    std::deque<std::vector<uint8_t>> writes;
    // Queued writes not yet finished, under mutex.
    size_t unsent = 0;

    // An exception from a completion leaves run() but does not stop the context, so the loop can
    // enter it again without a restart. It returns normally once the work guard is gone and the
    // last completion has run, or after a stop.
    void RunIo() {
        for (;;) {
            try {
                io.run();
                return;
            } catch (const asio::system_error&) {
                // A failed operation of asio's own; the connection goes on with the next completion.
            } catch (...) {
                ReportToMain(std::current_exception());
            }
        }
    }

    // Keeps one async_write in flight, because overlapping ones could mix their bytes. The front
    // buffer stays in the deque until its completion, as asio does not copy it. The completion
    // calls this again with the mutex held; async_write never runs its handler before returning,
    // so the mutex is not taken twice.
    void WriteNext() {
        if (writes.empty()) return;
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(writes.front()), [self](const asio::error_code& ec, size_t) {
            std::lock_guard lock(self->mutex);
            if (ec) {
                self->connected = false;
                // An error gives up the entire queue: with three buffers waiting, unsent drops by
                // three. Writes posted but not yet queued remain counted until their own turn.
                self->unsent -= self->writes.size();
                self->writes.clear();
            } else {
                self->writes.pop_front();
                --self->unsent;
            }
            self->flushed.notify_all();
            if (!ec) self->WriteNext();
        });
    }

    void CloseSocket() {
        asio::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
};

TcpClient::TcpClient() : impl_(std::make_shared<Impl>()) {}

TcpClient::~TcpClient() {
    Shutdown();
}

void TcpClient::Shutdown() {
    Close();
    // Connect may still be starting the I/O thread; the connect thread is joined first.
    JoinOrLeave(impl_->connectThread);
    // The thread is moved out under the mutex but joined without it, since a write completion
    // needs the mutex to finish and the join would otherwise deadlock.
    std::thread io;
    {
        std::lock_guard lock(impl_->mutex);
        io = std::move(impl_->ioThread);
    }
    JoinOrLeave(io);
}

bool TcpClient::Connect(const std::string& host, uint16_t port, std::chrono::milliseconds timeout) {
    auto impl = impl_;
    {
        std::lock_guard lock(impl->mutex);
        if (impl->phase != Phase::Idle) return false;
        impl->phase = Phase::Connecting;
    }
    bool ok = false;
    try {
        bool finished = false;
        asio::error_code result = asio::error::timed_out;
        asio::ip::tcp::resolver resolver(impl->io);
        resolver.async_resolve(host, std::to_string(port),
                               [&](const asio::error_code& ec, asio::ip::tcp::resolver::results_type found) {
                                   if (ec) {
                                       result = ec;
                                       finished = true;
                                       return;
                                   }
                                   asio::async_connect(impl->socket, found,
                                                       [&](const asio::error_code& ec2, const auto&) {
                                                           result = ec2;
                                                           finished = true;
                                                       });
                               });
        // Returns early when both steps are done or when Close stops the context. A stop made
        // before this call counts too, as a stopped context stays so until restart.
        impl->io.run_for(timeout);
        // The handlers refer to locals of this function, so they must all have run before it
        // returns. Cancelling and closing make them complete with an error, and the second run
        // delivers them.
        if (!finished) {
            resolver.cancel();
            impl->CloseSocket();
            impl->io.restart();
            impl->io.run();
        }
        // The handlers delivered after a time-out set finished as well, so result must also be
        // free of an error.
        ok = finished && !result;
        if (ok) {
            asio::error_code ignored;
            impl->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
        }
    } catch (...) {
        ok = false;
    }

    std::lock_guard lock(impl->mutex);
    // Close may have run during the connect, when the mutex was free; an opened socket is then
    // closed again.
    if (!ok || impl->phase != Phase::Connecting) {
        impl->CloseSocket();
        impl->phase = Phase::Closed;
        return false;
    }
    try {
        // The context stopped when it ran out of work above; without the restart the I/O thread's
        // run() would return at once.
        impl->io.restart();
        impl->work.emplace(impl->io.get_executor());
        impl->ioThread = std::thread([impl] { impl->RunIo(); });
    } catch (...) {
        impl->work.reset();
        impl->CloseSocket();
        impl->phase = Phase::Closed;
        return false;
    }
    impl->phase = Phase::Connected;
    impl->connected = true;
    return true;
}

bool TcpClient::ConnectAsync(std::string host, uint16_t port, std::chrono::milliseconds timeout,
                             std::function<void(bool)> done) {
    std::lock_guard lock(impl_->mutex);
    // The joinable test covers the time before the new thread reaches Connect, when the phase is
    // still Idle.
    if (impl_->phase != Phase::Idle || impl_->connectThread.joinable()) return false;
    try {
        // The thread keeps the state alive; `this` is only used while the client exists, which its
        // destructor guarantees by joining this thread.
        impl_->connectThread =
            std::thread([this, host = std::move(host), port, timeout, done = std::move(done)] {
                const bool ok = Connect(host, port, timeout);
                try {
                    if (done) done(ok);
                } catch (...) {
                    ReportToMain(std::current_exception());
                }
            });
    } catch (...) {
        return false;
    }
    return true;
}

bool TcpClient::Connected() const {
    return impl_->connected;
}

bool TcpClient::ReadAsync(uint8_t* buffer, size_t size, std::function<void(TcpReadResult)> done) {
    auto impl = impl_;
    std::lock_guard lock(impl->mutex);
    if (impl->phase != Phase::Connected) return false;
    // A size of 4096 becomes 1024, while a size of 10 stays 10.
    const size_t wanted = std::min(size, MaxRead);
    try {
        asio::post(impl->io, [impl, buffer, wanted, done = std::move(done)]() mutable {
            // Close can get its socket work in first, so a read accepted earlier may find the
            // socket closed.
            if (!impl->socket.is_open()) {
                done({false, 0});
                return;
            }
            impl->socket.async_read_some(
                asio::buffer(buffer, wanted),
                [impl, done = std::move(done)](const asio::error_code& ec, size_t n) {
                    if (ec == asio::error::eof) {
                        done({true, 0});
                    } else if (ec) {
                        done({false, 0});
                        impl->connected = false;
                    } else {
                        done({true, n});
                    }
                });
        });
    } catch (...) {
        return false;
    }
    return true;
}

void TcpClient::Write(const uint8_t* data, size_t size) {
    auto impl = impl_;
    std::lock_guard lock(impl->mutex);
    if (impl->phase != Phase::Connected || size == 0) return;
    try {
        std::vector<uint8_t> bytes(data, data + size);
        // Counted before the post, so that a Flush straight after Write already waits for these
        // bytes. They were copied above, and the caller may reuse its buffer on return.
        ++impl->unsent;
        asio::post(impl->io, [impl, bytes = std::move(bytes)]() mutable {
            impl->writes.push_back(std::move(bytes));
            // A size of 1 means the queue was empty and nothing is in flight. With more, the
            // running write's completion takes the next buffer.
            if (impl->writes.size() == 1) impl->WriteNext();
        });
    } catch (...) {
        // Swallowed like every write error; the reader or the owner's keep-alive finds a dead link.
    }
}

void TcpClient::Flush() {
    auto impl = impl_;
    std::unique_lock lock(impl->mutex);
    // The completions Flush waits for run on this very thread, so waiting here would only use up
    // the time bound.
    if (impl->ioThread.get_id() == std::this_thread::get_id()) return;
    impl->flushed.wait_for(lock, kFlushBound,
                           [&] { return impl->unsent == 0 || impl->phase != Phase::Connected; });
}

void TcpClient::Close() {
    auto impl = impl_;
    std::lock_guard lock(impl->mutex);
    const Phase before = impl->phase;
    impl->phase = Phase::Closed;
    impl->connected = false;
    impl->flushed.notify_all();
    if (before == Phase::Connecting) {
        // Connect is still using the socket on its own thread, so only the context is stopped;
        // Connect then sees the phase and closes the socket itself.
        impl->io.stop();
    } else if (before == Phase::Connected) {
        try {
            asio::post(impl->io, [impl] { impl->CloseSocket(); });
        } catch (...) {
            impl->io.stop();
        }
        // Dropped after the post: with no guard and nothing queued, run() could return before the
        // socket was closed.
        impl->work.reset();
    }
}

}  // namespace platform
