#include "platform/core/process_state.h"

#include <ranges>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Reached through a function, since stores register while the library's statics are being made.
std::vector<ProcessState::Forget>& registered() {
  static std::vector<ProcessState::Forget> forgets;
  return forgets;
}

bool forgetting = false;

}  // namespace

void ProcessState::remember(Forget forget) {
  refuseWhileForgetting();
  registered().push_back(forget);
}

void ProcessState::forgetAll() {
  struct Forgetting {
    Forgetting() { forgetting = true; }
    ~Forgetting() { forgetting = false; }
    Forgetting(const Forgetting&) = delete;
    Forgetting& operator=(const Forgetting&) = delete;
  } const during;
  // Nothing registers meanwhile, so the list holds still.
  for (const Forget forget : std::views::reverse(registered())) forget();
}

void ProcessState::refuseWhileForgetting() {
  if (forgetting) {
    throw std::logic_error(
        "a store was made while the process state was being forgotten, and would outlive it");
  }
}

}  // namespace platform
