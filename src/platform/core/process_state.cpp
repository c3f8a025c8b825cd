#include "platform/core/process_state.h"

#include <vector>

namespace platform {
namespace {

// Reached through a function, since stores register while the library's statics are being made.
std::vector<ProcessState::Forget>& registered() {
  static std::vector<ProcessState::Forget> forgets;
  return forgets;
}

}  // namespace

void ProcessState::remember(Forget forget) { registered().push_back(forget); }

void ProcessState::forgetAll() {
  // By index: forgetting a service may make another for the first time, which registers it.
  for (std::size_t left = registered().size(); left > 0; --left) registered()[left - 1]();
}

}  // namespace platform
