#pragma once

namespace scarecrow {

// Gives T, which derives from this class, one instance for the whole process. It is made on first use.
template <class T>
class Singlton {
 public:
  static T* shared() {
    static T instance;
    static bool firstrun = true;
    if (firstrun) {
      static_cast<Singlton&>(instance).onCreate();
      firstrun = false;
    }
    return &instance;
  }

 protected:
  ~Singlton() = default;

  // Runs once, after the constructor. It must not call `shared`.
  virtual void onCreate() {}
};

}  // namespace scarecrow
