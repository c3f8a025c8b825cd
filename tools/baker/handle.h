#pragma once

#include <memory>

namespace baker {

template <typename T, auto kRelease>
struct Releaser {
  void operator()(T* object) const { kRelease(object); }
};

// Owns an object of a C library, and gives it back through that library's own function.
template <typename T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<T, kRelease>>;

}  // namespace baker
