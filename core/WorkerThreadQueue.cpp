/*
 * Runs queued functions one after another on a background thread. Enqueue adds a task and raises
 * eventSet_ under mutex_; Execute waits for that flag, takes the front task and runs it with the
 * lock released, so a task may itself call Enqueue. Dispose clears running_ and raises the same
 * flag to wake the loop, which then returns.
 */
#include "core/WorkerThreadQueue.h"

namespace morvane {

WorkerThreadQueue& WorkerThreadQueue::Instance() {
    static WorkerThreadQueue instance;
    return instance;
}

// Execute may start at once and uses the other members, so thread_ must stay the last one
// declared.
WorkerThreadQueue::WorkerThreadQueue() : thread_([this] { Execute(); }) {}

WorkerThreadQueue::~WorkerThreadQueue() {
    Dispose();
    if (thread_.joinable()) thread_.join();
}

void WorkerThreadQueue::Enqueue(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(mutex_);
    // A stopped queue accepts tasks but never runs them; keeping them would only grow memory.
    if (!running_.load()) return;
    taskQueue_.push_back(std::move(task));
    eventSet_ = true;
    isExistQueueEvent_.store(true);
    queueEvent_.notify_one();
}

void WorkerThreadQueue::Dispose() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.store(false);
    isExistQueueEvent_.store(false);
    eventSet_ = true;
    queueEvent_.notify_one();
}

void WorkerThreadQueue::Execute() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            queueEvent_.wait(lock, [this] { return eventSet_; });
            if (!running_.load()) return;
            if (taskQueue_.empty()) {
                isExistQueueEvent_.store(false);
                // Lowered only when the queue is found empty, so one notification can serve many
                // tasks.
                eventSet_ = false;
                continue;
            }
            task = std::move(taskQueue_.front());
            taskQueue_.pop_front();
        }
        try {
            task();
        } catch (...) {
            // Under the lock a concurrent Enqueue either lands before the clear and is dropped, or
            // sees running_ false. eventSet_ is still true, so the loop passes the wait and
            // returns.
            std::lock_guard<std::mutex> lock(mutex_);
            taskQueue_.clear();
            isExistQueueEvent_.store(false);
            running_.store(false);
        }
    }
}

}  // namespace morvane
