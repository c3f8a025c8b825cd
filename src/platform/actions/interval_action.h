#pragma once

#include <algorithm>

#include "platform/actions/action.h"

namespace platform {

// The base of the actions that are told their progress: 0 at the start, and exactly 1 on the last step.
class IntervalAction : public Action {
 public:
  void seek(float seconds) final { update(duration() > 0 ? seconds / duration() : 1); }

 protected:
  // Durations come from scene files, so any number must do.
  explicit IntervalAction(float seconds) : Action(seconds > 0 ? std::min(seconds, kLongestSeconds) : 0) {}

  virtual void update(float progress) = 0;

 private:
  static constexpr float kLongestSeconds = 1e9f;
};

}  // namespace platform
