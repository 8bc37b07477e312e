#include "standin/LoopbackListener.h"

#include <httplib.h>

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
