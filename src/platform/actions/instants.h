#pragma once

#include <functional>

#include "platform/actions/action.h"

// Actions that happen all at once.
namespace platform::actions {

ActionPtr call(std::function<void()> function);
ActionPtr callOnTarget(std::function<void(Node& target)> function);

ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

}  // namespace platform::actions
