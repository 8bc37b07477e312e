/*
 * Carries tasks from any thread to the one that calls Drain. PostToMain appends to the installed
 * queue; mutex_ guards one queue's tasks, while a separate process-wide lock guards which queue is
 * installed.
 */
#include "platform/runtime/MainQueue.h"

#include "platform/runtime/MainThread.h"

namespace platform {
namespace {

std::mutex& InstalledMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<MainQueue>& InstalledQueue() {
    static std::shared_ptr<MainQueue> q;
    return q;
}

}  // namespace

void MainQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Only the swap happens under the lock, so a running task can call Post on this queue
        // without deadlock.
        batch.swap(tasks_);
    }
    for (auto& task : batch) task();
}

bool MainQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return tasks_.empty();
}

void MainQueue::Install(std::shared_ptr<MainQueue> queue) {
    std::lock_guard lock(InstalledMutex());
    InstalledQueue() = std::move(queue);
}

void MainQueue::Uninstall(const MainQueue* queue) {
    std::lock_guard lock(InstalledMutex());
    // A queue that has since been replaced leaves its successor installed.
    if (InstalledQueue().get() == queue) InstalledQueue().reset();
}

std::shared_ptr<MainQueue> MainQueue::Installed() {
    std::lock_guard lock(InstalledMutex());
    return InstalledQueue();
}

void PostToMain(std::function<void()> task) {
    if (auto queue = MainQueue::Installed()) queue->Post(std::move(task));
}

}  // namespace platform
