#pragma once

#include <functional>

namespace platform {

// Queues a task for the main thread; it runs at the start of the next frame, after platform events.
// Safe from any thread. Tasks posted while no runtime is running are dropped.
void PostToMain(std::function<void()> task);

// Runs a task on the small worker pool. The task must not touch scene objects, lists or records; it
// hands its result back with PostToMain.
void RunOnWorker(std::function<void()> task);

// Blocks until every worker task queued so far has finished (tests and shutdown only).
void WaitForWorkers();

}  // namespace platform
