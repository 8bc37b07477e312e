/*
 * Tasks wait in one deque under one mutex, and each worker takes the front one and runs it with
 * the mutex released. WaitIdle sleeps until the deque is empty and busy_ is zero.
 */
#include "platform/runtime/WorkerPool.h"

#include "platform/runtime/MainThread.h"

namespace platform {

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Workers leave only once the deque is empty, so tasks still queued here run before the joins
    // finish.
    for (auto& t : threads_) t.join();
}

void WorkerPool::Run(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

// Must not be called from inside a task: that task's own busy_ count would keep the wait from
// ending.
void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && busy_ == 0; });
}

void WorkerPool::Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and nothing left to run
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        // Counted before unlocking, so WaitIdle cannot miss a task that has left the deque but not
        // finished.
        ++busy_;
        lock.unlock();
        task();
        lock.lock();
        --busy_;
        if (tasks_.empty() && busy_ == 0) idle_.notify_all();
    }
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(4);
    return pool;
}

void RunOnWorker(std::function<void()> task) {
    WorkerPool::Shared().Run(std::move(task));
}

void WaitForWorkers() {
    WorkerPool::Shared().WaitIdle();
}

}  // namespace platform
