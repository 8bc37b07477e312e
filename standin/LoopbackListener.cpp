#include "standin/LoopbackListener.h"

#include <httplib.h>

#include <chrono>

namespace standin {

LoopbackListener::LoopbackListener() = default;
LoopbackListener::~LoopbackListener() = default;

bool LoopbackListener::Listen() {
    if (!server) return false;
    // One request per connection: no idle connection keeps a worker (and Stop) waiting.
    server->set_keep_alive_max_count(1);
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        server.reset();
        return false;
    }
    {
        std::lock_guard lock(mutex);
        stopping = false;
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop before the loop runs would not reach it, and Stop would wait for ever: return only once the
    // server accepts (or after a bound, should the loop have failed to start).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    return true;
}

void LoopbackListener::Stop() {
    if (!server) return;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stopCv.notify_all();
    server->stop();
    if (thread.joinable()) thread.join();
    server.reset();
}

}  // namespace standin
