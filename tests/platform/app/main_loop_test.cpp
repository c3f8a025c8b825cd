#include "platform/app/main_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestEngine;

// Claims every touch that reaches it, wherever it lands, and hears every key.
class Listener : public Node {
 public:
  bool onTouchBegan(const Touch& touch) override {
    pressed.push_back(touch.location);
    return true;
  }
  void onKeyReleased(Key key) override { keys.push_back(key); }

  std::vector<Vec2> pressed;
  std::vector<Key> keys;
};

SDL_Event keyUp(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  event.key.keysym.sym = key;
  return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = id;
  return event;
}

SDL_Event mouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event ofType(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  return event;
}

// The window's events, handed to the host's own main loop. The test engine's frame is 750 x 1334.
struct HostEvents : testing::Test {
  HostEvents() {
    scene->addChild(listener);
    engine.show(scene);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // The loop stops at the closing of the window, which comes after them.
  void deliver(std::vector<SDL_Event> events) {
    events.push_back(ofType(SDL_QUIT));
    for (SDL_Event& event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    MainLoop(engine.engine()).run();
  }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
  IntrusivePtr<Listener> listener = make<Listener>();
};

TEST_F(HostEvents, EscapeIsTheBackKey) {
  deliver({keyUp(SDLK_a), keyUp(SDLK_ESCAPE), keyUp(SDLK_AC_BACK)});
  EXPECT_THAT(listener->keys, ElementsAre(Key::kOther, Key::kBack, Key::kBack));
}

// In the background nothing steps or takes input, until the window is restored.
TEST_F(HostEvents, MinimisingIsGoingToTheBackgroundAndRestoringIsComingBack) {
  deliver({windowEvent(SDL_WINDOWEVENT_MINIMIZED), keyUp(SDLK_ESCAPE), windowEvent(SDL_WINDOWEVENT_RESTORED),
           keyUp(SDLK_ESCAPE)});
  EXPECT_THAT(listener->keys, ElementsAre(Key::kBack));
  EXPECT_TRUE(Stage::get().isAnimating());
}

// A window twice as wide as the frame shows it in the middle, with a bar of 375 pixels on either side.
TEST_F(HostEvents, APressOutsideTheLetterboxedFrameReachesNothing) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1500, 1334);
  ASSERT_EQ(View::get().window().sizeInPixels(), (Size{1500, 1334}));

  std::vector<SDL_Event> events;
  for (const auto& [x, y] :
       {std::pair(100, 667), std::pair(1400, 667), std::pair(374, 1000), std::pair(750, 667)}) {
    events.push_back(mouseButton(SDL_MOUSEBUTTONDOWN, x, y));
    events.push_back(mouseButton(SDL_MOUSEBUTTONUP, x, y));
  }
  deliver(events);

  // The frame shows the design area from 125 to 875 across.
  ASSERT_EQ(listener->pressed.size(), 1U);
  EXPECT_NEAR(listener->pressed[0].x, 500, 1);
  EXPECT_NEAR(listener->pressed[0].y, 667, 1);
}

TEST_F(HostEvents, ADeviceResetIsALostContextReplaced) {
  int heard = 0;
  const auto listening = EventBus::get().listen(kRendererRecreatedEvent, 0, [&] { ++heard; });
  deliver({ofType(SDL_RENDER_DEVICE_RESET)});
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace platform
