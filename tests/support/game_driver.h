#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"
#include "screens/build_settings.h"
#include "support/test_engine.h"

namespace testing_support {

// Every locale that the game ships a language pack for.
inline const std::vector<platform::DeviceLocale> kEveryLocale = {
    {"en", "US"}, {"en", "GB"}, {"es", "ES"}, {"es", "AR"}, {"es", "MX"},
    {"it", "IT"}, {"fr", "FR"}, {"fr", "CA"}, {"pt", "BR"}, {"pt", "PT"},
};

// The whole game on a TestEngine, played as a finger would: it taps where a node is drawn. Textures that
// load in the background arrive before the next frame, so that a test's timings are the game's own.
class GameDriver : public TestEngine {
 public:
  struct Launch {
    platform::Size frame = {750, 1334};
    platform::DeviceLocale locale = {};
    scarecrow::BuildSettings settings = {};
    platform::Host::Hooks hooks = {};
    bool draws = true;
  };

  GameDriver();
  explicit GameDriver(Launch launch);

  // Starts the game as its host would, without waiting for anything.
  void start();
  // Starts the game and plays it through loading to the home screen.
  void launchToHome();

  // Advances frame by frame until `done` holds, for at most `seconds`; tells whether it came to hold.
  bool advanceUntil(const std::function<bool()>& done, float seconds = 10);
  // Waits, in real time but with the game's clock at rest, for a worker's result to reach the main loop.
  bool awaitMainLoop(const std::function<bool()>& done);

  // The first shown node of that name in the running scene, in drawing order; null if there is none.
  platform::Node* find(std::string_view name) const;
  // Follows a node path from the running scene.
  platform::Node* findPath(const std::string& path) const;
  // Taps the node of that name, and lets the tap take effect. A missing node fails the test.
  void tap(std::string_view name);
  using TestEngine::tap;

  // The running scene, as the class the test expects.
  template <class T>
  T* sceneAs() const {
    return dynamic_cast<T*>(runningScene());
  }
  // The scene's first node of class T, whatever its name.
  template <class T>
  T* findOf() const {
    T* found = nullptr;
    if (platform::Node* scene = runningScene()) {
      scene->walk([&](platform::Node& node) {
        if (!found) found = dynamic_cast<T*>(&node);
      });
    }
    return found;
  }

  // True while a scene change is under way.
  bool isChangingScene() const;

 protected:
  // Every texture that loads in the background arrives before the next frame.
  void beforeStep() override;

 private:
  Launch launch_;
};

}  // namespace testing_support
