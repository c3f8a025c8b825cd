#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace platform {

// Cuts toward zero as a cast does, but is defined for every value: it stops at the type's limits, and what
// is not a number gives 0.
template <std::integral Integer>
requires(sizeof(Integer) <= sizeof(int)) Integer saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  return static_cast<Integer>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace platform
