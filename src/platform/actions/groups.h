#pragma once

#include <functional>
#include <vector>

#include "platform/actions/action.h"

// Actions made of several. With no parts there is no action.
namespace platform::actions {

// One after another. Time left over from one part goes to the next.
ActionPtr sequence(const std::vector<ActionPtr>& parts);

// All together.
ActionPtr spawn(const std::vector<ActionPtr>& parts);

// A delay, and then a call.
ActionPtr after(float seconds, std::function<void()> function);

}  // namespace platform::actions
