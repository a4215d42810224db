/*
 * Collects work under a lock for Drain to run in posting order; work posted during a Drain waits
 * for the next.
 */
#include "engine/platform/main_thread_queue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // Runs without the lock, so work may itself call Post without a deadlock.
  for (auto& work : batch) work();
}

}  // namespace engine
