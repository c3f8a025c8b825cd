/*
 * Counts down one-shot calls and makes those that are due, in the order they were scheduled.
 * Scheduling the same target and key twice gives two calls.
 */
#include "platform/actions/scheduler.h"

#include <algorithm>

namespace platform {

void Scheduler::scheduleOnce(RefCounted& target, std::string key, float seconds,
                             std::function<void()> function) {
  calls_.push_back({&target, std::move(key), seconds, std::move(function)});
}

bool Scheduler::isScheduled(const RefCounted& target, std::string_view key) const {
  return std::ranges::any_of(
      calls_, [&](const Call& call) { return call.target.get() == &target && call.key == key; });
}

bool Scheduler::step(float seconds) {
  if (calls_.empty()) return false;

  std::list<Call> due;
  for (auto call = calls_.begin(); call != calls_.end();) {
    const auto current = call++;
    current->secondsLeft -= seconds;
    // Due calls leave the list before any is made, so a function may schedule another, which waits
    // for the next step. The negated test also lets a NaN delay through at once.
    if (!(current->secondsLeft > 0)) due.splice(due.end(), calls_, current);
  }
  for (const Call& call : due) call.function();
  return true;
}

}  // namespace platform
