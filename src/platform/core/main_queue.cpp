/*
 * Queues tasks under a mutex but runs them outside it, so a task may itself post; that one waits
 * for the next drain.
 */
#include "platform/core/main_queue.h"

namespace platform {

void MainQueue::post(Task task) {
  {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  if (wake_) wake_();
}

bool MainQueue::drain() {
  std::vector<Task> due;
  {
    const std::scoped_lock lock(mutex_);
    due.swap(tasks_);
  }
  for (const Task& task : due) task();
  return !due.empty();
}

}  // namespace platform
