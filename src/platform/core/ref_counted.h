#pragma once

namespace platform {

// An object that lives for as long as something holds it. It is born with one reference, which `make` hands
// to an IntrusivePtr. Main loop only.
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void retain() { ++referenceCount_; }
  void release();
  int referenceCount() const { return referenceCount_; }

  // Positive, and given to no other object of this process until the process state is forgotten.
  int id() const { return id_; }

  static int liveObjects();

 protected:
  RefCounted();
  virtual ~RefCounted();

 private:
  int referenceCount_ = 1;
  const int id_;
};

}  // namespace platform
