#pragma once

#include <optional>

#include "platform/core/process_state.h"

namespace scarecrow {

// Gives T, which derives from this class, one instance for the whole process. It is made on first use.
template <class T>
class Singlton {
 public:
  static T* shared() {
    static bool firstrun = true;
    static std::optional<T> instance;
    if (firstrun) {
      // Made first, or anew in the same place once the process state is forgotten, but never while it is.
      platform::ProcessState::refuseWhileForgetting();
      instance.emplace();
      static_cast<Singlton&>(*instance).onCreate();
      firstrun = false;
      // Once ready, so that what it made on the way is forgotten after it.
      static const platform::ProcessState forgotten{[] {
        instance.reset();
        firstrun = true;
      }};
    }
    return &*instance;
  }

 protected:
  ~Singlton() = default;

  // Runs once, after the constructor. It must not call `shared`.
  virtual void onCreate() {}
};

}  // namespace scarecrow
