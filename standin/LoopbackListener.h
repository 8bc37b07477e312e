#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace standin {

// The thread, port and stop signal of an HTTP stand-in on 127.0.0.1. Handlers that stall until the server
// stops wait on stopCv for stopping; the same mutex guards the owner's other shared state.
struct LoopbackListener {
    LoopbackListener();
    ~LoopbackListener();

    // Binds a free port on 127.0.0.1 and listens on a thread of its own; false, and no server, when the
    // server is missing or cannot bind.
    bool Listen();
    void Stop();

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopCv;
    bool stopping = false;
};

}  // namespace standin
