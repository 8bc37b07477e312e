/*
 * Tests the queue with real threads and no fixed sleeps. A first task holds the worker on a
 * release flag, which lets the test queue more work or dispose the queue while that task is
 * unfinished. Counts that must stay zero are read after the queue's scope ends, because its
 * destructor joins the thread.
 */
#include "core/WorkerThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace morvane {
namespace {

// Polls a condition that another thread makes true, with a real-time bound instead of a fixed sleep.
template <typename Pred>
bool WaitFor(Pred pred) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A condition that stays false ends in a false result after ten seconds, so a stuck worker
    // becomes a failed check instead of a hang.
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

TEST(WorkerThreadQueue, RunsTasksInOrderOnItsOwnThread) {
    WorkerThreadQueue queue;
    std::mutex mutex;
    std::vector<int> order;
    std::atomic<bool> release{false};
    std::thread::id worker;
    queue.Enqueue([&] {
        worker = std::this_thread::get_id();
        WaitFor([&] { return release.load(); });
    });
    for (int i = 0; i < 5; ++i) {
        queue.Enqueue([&, i] {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(i);
        });
    }
    EXPECT_TRUE(queue.ExistQueueEvent());
    release = true;
    // The flag drops when the worker comes back after the fifth task and finds nothing left, so
    // both order and worker are complete from here on.
    ASSERT_TRUE(WaitFor([&] { return !queue.ExistQueueEvent(); }));
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(queue.Running());
}

TEST(WorkerThreadQueue, FailingTaskStopsTheQueueForGood) {
    std::atomic<int> ran{0};
    {
        WorkerThreadQueue queue;
        std::atomic<bool> release{false};
        queue.Enqueue([&] {
            WaitFor([&] { return release.load(); });
            throw std::runtime_error("task failed");
        });
        queue.Enqueue([&] { ++ran; });  // waiting behind the failure: dropped
        release = true;
        // The failure handler clears running_ last, so once it reads false the event flag has been
        // lowered too.
        ASSERT_TRUE(WaitFor([&] { return !queue.Running(); }));
        EXPECT_FALSE(queue.ExistQueueEvent());
        queue.Enqueue([&] { ++ran; });
        EXPECT_FALSE(queue.ExistQueueEvent());
    }  // joined here: nothing can still run
    EXPECT_EQ(ran.load(), 0);
}

TEST(WorkerThreadQueue, DisposeEndsTheThreadWithoutRunningWaitingTasks) {
    std::atomic<int> ran{0};
    {
        WorkerThreadQueue queue;
        std::atomic<bool> release{false};
        std::atomic<bool> started{false};
        queue.Enqueue([&] {
            started = true;
            WaitFor([&] { return release.load(); });
        });
        queue.Enqueue([&] { ++ran; });
        // Makes sure that Dispose meets a running task, not one still waiting in the queue.
        ASSERT_TRUE(WaitFor([&] { return started.load(); }));
        queue.Dispose();
        EXPECT_FALSE(queue.ExistQueueEvent());
        // Released after Dispose; any earlier, the worker could go on to the waiting task and
        // count it.
        release = true;
    }
    EXPECT_EQ(ran.load(), 0);
}

}  // namespace
}  // namespace morvane
