#pragma once

#include <cassert>

namespace platform {

// Makes an object reachable from anywhere for as long as its owner keeps it. The engine owns one of each
// service; a test may own just the one that it needs.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& get() {
    assert(current_ != nullptr);
    return static_cast<T&>(*current_);
  }

  // Null outside the service's life. For the destructors of objects that can outlive the engine.
  static T* find() { return static_cast<T*>(current_); }

 protected:
  Service() { current_ = this; }
  ~Service() {
    if (current_ == this) current_ = nullptr;
  }

 private:
  static inline Service* current_ = nullptr;
};

}  // namespace platform
