#pragma once

#include <chrono>

#include "platform/app/engine.h"

namespace platform {

// Runs an engine in real time: the mouse is the finger, Escape is the Back key, and a minimised window is
// in the background. While nothing moves it draws nothing and sleeps.
class MainLoop {
 public:
  explicit MainLoop(Engine& engine) : engine_(engine) {}

  // Returns when the stage has ended.
  void run();

  // Rouses a sleeping loop. Safe on any thread.
  static void wake();

 private:
  using Clock = std::chrono::steady_clock;

  // Hands over every event that the window has received.
  static void dispatchEvents();

  // Seconds since the call before.
  float tick();
  void finishFrame() const;
  void sleep();

  Engine& engine_;
  Clock::time_point frameStart_ = Clock::now();
};

}  // namespace platform
