#pragma once

#include <utility>

namespace platform {

// Owns one GL object. The object dies with its context, and the handle then reads as empty, so that its
// owner can make another and nothing is ever deleted in the wrong context.
class GlHandle {
 public:
  using Deleter = void (*)(unsigned name);

  GlHandle() = default;
  GlHandle(unsigned name, Deleter deleter) : name_(name), deleter_(deleter), context_(currentContext_) {}
  GlHandle(GlHandle&& other) noexcept { *this = std::move(other); }
  GlHandle& operator=(GlHandle&& other) noexcept {
    std::swap(name_, other.name_);
    std::swap(deleter_, other.deleter_);
    std::swap(context_, other.context_);
    return *this;
  }
  ~GlHandle() {
    if (*this) deleter_(name_);
  }

  unsigned name() const { return *this ? name_ : 0; }
  explicit operator bool() const { return name_ != 0 && context_ == currentContext_; }

  static void contextLost() { ++currentContext_; }

 private:
  static inline int currentContext_ = 0;

  unsigned name_ = 0;
  Deleter deleter_ = nullptr;
  int context_ = 0;
};

}  // namespace platform
