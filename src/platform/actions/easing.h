#pragma once

#include <functional>

#include "platform/actions/action.h"

namespace platform::actions {

// Maps progress to progress, 0 to 0 and 1 to 1. Each curve is written as it eases in.
using Curve = std::function<float(float)>;

Curve powerCurve(float rate);
float sineCurve(float t);
float backCurve(float t);
float bounceCurve(float t);

enum class Easing { kIn, kOut, kInOut };

// Empty when `action` is empty, instant or endless.
ActionPtr ease(const ActionPtr& action, Easing easing, Curve curve);

}  // namespace platform::actions
