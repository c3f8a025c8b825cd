/*
 * Keeps an action's clock and turns passing time into calls of seek.
 */
#include "platform/actions/action.h"

#include <algorithm>

namespace platform {

void Action::start(Node& target) {
  target_ = &target;
  elapsed_ = 0;
}

void Action::step(float seconds) {
  elapsed_ += seconds;
  // The cap makes the last seek get exactly the duration, which the composite actions compare with
  // ==. An infinite duration is never reached.
  const float time = std::min(static_cast<float>(elapsed_), duration_);
  seek(time);
  if (time == duration_) stop();
}

}  // namespace platform
