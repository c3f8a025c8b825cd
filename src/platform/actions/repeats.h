#pragma once

#include "platform/actions/action.h"

namespace platform::actions {

// Empty when `action` is.
ActionPtr repeat(const ActionPtr& action, unsigned times);

// Empty when `action` is empty or instant.
ActionPtr repeatForever(const ActionPtr& action);

}  // namespace platform::actions
