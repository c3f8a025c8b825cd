#pragma once

#include <functional>
#include <list>
#include <string>

#include "platform/core/intrusive_ptr.h"
#include "platform/core/service.h"

namespace platform {

// One-shot calls that belong to no node, and so outlast scene changes.
class Scheduler : public Service<Scheduler> {
 public:
  // Holds `target` until the call has been made.
  void scheduleOnce(RefCounted& target, std::string key, float seconds, std::function<void()> function);
  bool isScheduled(const RefCounted& target, std::string_view key) const;

  // False when no call was waiting.
  bool step(float seconds);

 private:
  struct Call {
    IntrusivePtr<RefCounted> target;
    std::string key;
    float secondsLeft = 0;
    std::function<void()> function;
  };

  std::list<Call> calls_;
};

}  // namespace platform
