#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

// The queue of tasks posted to the main thread. The running runtime owns one and installs it as the
// target of PostToMain.
class MainQueue {
public:
    void Post(std::function<void()> task);
    // Runs the tasks queued before the call; tasks they post wait for the next drain.
    void Drain();
    bool Empty() const;

    static void Install(std::shared_ptr<MainQueue> queue);
    static void Uninstall(const MainQueue* queue);
    static std::shared_ptr<MainQueue> Installed();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace platform
