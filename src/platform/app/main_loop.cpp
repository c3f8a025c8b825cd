/*
 * Turns SDL events into touches, keys and stage changes, steps the engine, and then either draws a
 * frame or sleeps until the next event. Events are dispatched before each step, so a quit ends the
 * loop without another one. The frame's start time is shared by the step length, the pacing and
 * the sleep.
 */
#include "platform/app/main_loop.h"

#include <SDL.h>

#include <thread>

#include "platform/app/application.h"

namespace platform {
namespace {

// A longer gap between two frames is a stall, and is not played back.
constexpr float kLongestStepSeconds = 0.1f;

// Waking a little early leaves the exact pace to the display, where there is one that sets it.
constexpr std::chrono::microseconds kFrameSlack{500};

Vec2 worldPointOf(int x, int y) {
  const View& view = View::get();
  return view.toWorld(view.window().toPixels(Vec2(x, y)));
}

void onMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = worldPointOf(event.x, event.y);
  // A release counts wherever it happens, so that a touch that slid off the picture still ends; a
  // press has to be inside.
  if (event.state == SDL_RELEASED) {
    Input::get().touchEnded(point);
  } else if (View::get().visibleArea().contains(point)) {
    Input::get().touchBegan(point);
  }
}

void onKeyUp(SDL_Keycode key) {
  Input::get().keyReleased(key == SDLK_ESCAPE || key == SDLK_AC_BACK ? Key::kBack : Key::kOther);
}

void onWindowEvent(Uint8 event) {
  const bool inForeground = Stage::get().isAnimating();
  const bool returned = event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED;
  if (inForeground && event == SDL_WINDOWEVENT_MINIMIZED) Application::get().enterBackground();
  if (!inForeground && returned) Application::get().enterForeground();
  // Window events can spoil or resize the picture while nothing in the scene moves.
  Stage::get().requestFrame();
}

void dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return onMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return Input::get().touchMoved(worldPointOf(event.motion.x, event.motion.y));
    case SDL_KEYUP:
      return onKeyUp(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return onWindowEvent(event.window.event);
    case SDL_RENDER_DEVICE_RESET:
      Stage::get().requestFrame();
      return Renderer::get().contextRecreated();
    case SDL_QUIT:
      return Stage::get().end();
    default:
      return;
  }
}

}  // namespace

void MainLoop::run() {
  for (dispatchEvents(); !Stage::get().hasEnded(); dispatchEvents()) {
    if (engine_.step(tick())) {
      finishFrame();
    } else if (!Stage::get().hasEnded()) {
      // The step itself may have ended the stage, and waiting then would hold up the return until
      // some event came.
      sleep();
    }
  }
}

void MainLoop::wake() {
  // The event carries nothing and dispatch() ignores it; its arrival is enough to end the wait in
  // sleep().
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

void MainLoop::dispatchEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) dispatch(event);
}

float MainLoop::tick() {
  const auto previous = std::exchange(frameStart_, Clock::now());
  // After a gap of 0.25 s the game is told 0.1 s.
  return std::min(std::chrono::duration<float>(frameStart_ - previous).count(), kLongestStepSeconds);
}

void MainLoop::finishFrame() const {
  Stage::get().draw();
  View::get().window().present();
  const std::chrono::duration<float> interval(Stage::get().frameInterval());
  // With a 16.7 ms interval and 4 ms already spent, this sleeps about 12.2 ms; a negative result
  // returns at once.
  std::this_thread::sleep_for(interval - kFrameSlack - (Clock::now() - frameStart_));
}

void MainLoop::sleep() {
  // Null leaves the event in the queue for dispatchEvents().
  SDL_WaitEvent(nullptr);
  // Restarts the clock, so that the time asleep is not played as a step.
  frameStart_ = Clock::now();
}

}  // namespace platform
