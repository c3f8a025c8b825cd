#pragma once

#include <concepts>
#include <utility>

#include "platform/core/ref_counted.h"

namespace platform {

// Holds one reference to a RefCounted object, or nothing. The count lives in the object, so a plain pointer
// may become a holder at any time.
template <class T>
class IntrusivePtr {
 public:
  IntrusivePtr() = default;
  IntrusivePtr(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  IntrusivePtr(const IntrusivePtr& other) : IntrusivePtr(other.object_) {}
  IntrusivePtr(IntrusivePtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<T> Derived>
  IntrusivePtr(const IntrusivePtr<Derived>& other) : IntrusivePtr(other.get()) {}

  ~IntrusivePtr() {
    if (object_) std::exchange(object_, nullptr)->release();
  }

  // The new object is retained before the old one is released, which may have been its only other holder.
  IntrusivePtr& operator=(IntrusivePtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  void reset(T* object = nullptr) { *this = object; }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const IntrusivePtr& a, const IntrusivePtr& b) { return a.object_ == b.object_; }

 private:
  T* object_ = nullptr;
};

// A new object whose only owner is the returned holder.
template <class T, class... Arguments>
IntrusivePtr<T> make(Arguments&&... arguments) {
  IntrusivePtr<T> holder(new T(std::forward<Arguments>(arguments)...));
  holder->release();
  return holder;
}

}  // namespace platform
