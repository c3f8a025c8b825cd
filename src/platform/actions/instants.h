#pragma once

#include <functional>

#include "platform/actions/action.h"

// Actions that happen all at once.
namespace platform::actions {

ActionPtr call(std::function<void()> function);

ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

}  // namespace platform::actions
