#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/service.h"

namespace platform {

// Carries the results of worker threads over to the main loop.
class MainQueue : public Service<MainQueue> {
 public:
  using Task = std::function<void()>;

  // `wake` rouses a sleeping main loop. It is called on the thread that posts.
  explicit MainQueue(std::function<void()> wake = {}) : wake_(std::move(wake)) {}

  // Safe on any thread.
  void post(Task task);

  // Runs the tasks posted so far, and tells whether there were any.
  bool drain();

 private:
  std::function<void()> wake_;
  std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace platform
