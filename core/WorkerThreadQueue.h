#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace morvane {

// A queue of tasks that one background thread of its own runs one at a time, in order. A task that
// fails (throws) stops the thread for good: the waiting tasks are dropped, later ones are never run,
// and ExistQueueEvent reports false so that nobody waits for a queue that no thread serves.
class WorkerThreadQueue {
public:
    // The process-wide queue, created (with its thread) on first use.
    static WorkerThreadQueue& Instance();

    WorkerThreadQueue();
    // Disposes the queue and joins its thread.
    ~WorkerThreadQueue();
    WorkerThreadQueue(const WorkerThreadQueue&) = delete;
    WorkerThreadQueue& operator=(const WorkerThreadQueue&) = delete;

    void Enqueue(std::function<void()> task);
    // Whether tasks are waiting to be run.
    bool ExistQueueEvent() const { return isExistQueueEvent_.load(); }
    // Whether the thread still serves the queue.
    bool Running() const { return running_.load(); }
    // Ends the thread after the task it is running, if any; waiting tasks are not run.
    void Dispose();

private:
    void Execute();

    std::mutex mutex_;
    std::condition_variable queueEvent_;
    bool eventSet_ = false;  // the manual-reset event, guarded by mutex_
    std::deque<std::function<void()>> taskQueue_;
    std::atomic<bool> isExistQueueEvent_{false};
    std::atomic<bool> running_{true};
    std::thread thread_;
};

}  // namespace morvane
