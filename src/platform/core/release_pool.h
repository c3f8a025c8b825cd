#pragma once

#include <vector>

#include "platform/core/intrusive_ptr.h"
#include "platform/core/service.h"

namespace platform {

// Keeps objects alive to the end of the frame, so that a factory can hand out a plain pointer.
class ReleasePool : public Service<ReleasePool> {
 public:
  template <class T>
  T* add(const IntrusivePtr<T>& object) {
    if (object) objects_.emplace_back(object);
    return object.get();
  }

  // The list is emptied first, because a dying object may add to it.
  void drain() { std::exchange(objects_, {}); }

 private:
  std::vector<IntrusivePtr<RefCounted>> objects_;
};

}  // namespace platform
