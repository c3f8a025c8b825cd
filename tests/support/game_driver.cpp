/*
 * Runs the whole game on top of TestEngine, so that a test can launch it, wait for something and
 * tap nodes by name. There are two ways to wait: advanceUntil moves the game's clock frame by
 * frame, while awaitMainLoop holds it still and waits in real time for work done elsewhere, such
 * as a request. beforeStep keeps texture loading from making the outcome depend on the machine's
 * speed.
 */
#include "support/game_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "framework/util/node_lookup.h"
#include "platform/app/stage.h"
#include "platform/graphics/texture_cache.h"
#include "screens/game_application.h"

namespace testing_support {
namespace {

// Far longer than any worker takes on a busy machine; one that outlasts it has hung.
constexpr auto kHungWorker = std::chrono::minutes(2);

}  // namespace

GameDriver::GameDriver() : GameDriver(Launch{}) {}

// The base is built before launch_, so its options are copied out of launch before the move
// empties it.
GameDriver::GameDriver(Launch launch)
    : TestEngine(
          {.frame = launch.frame, .locale = launch.locale, .hooks = launch.hooks, .draws = launch.draws}),
      launch_(std::move(launch)) {}

void GameDriver::start() {
  ASSERT_TRUE(TestEngine::start([this] { scarecrow::startGame(launch_.settings); }));
}

void GameDriver::launchToHome() {
  start();
  // The button alone is not enough, as it can be found while the fade still runs.
  ASSERT_TRUE(advanceUntil([this] { return find("practice") && !isChangingScene(); }))
      << "the home screen never came";
}

bool GameDriver::advanceUntil(const std::function<bool()>& done, float seconds) {
  // Rounded up, so that part of a frame counts as a whole one. done is asked before each frame and
  // once after the last; with 0 seconds it is asked once and the clock stays put.
  const int frames = static_cast<int>(std::ceil(seconds / kFrameSeconds));
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    advance(kFrameSeconds);
  }
  return done();
}

bool GameDriver::awaitMainLoop(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kHungWorker;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
    // A step of no length lets the main loop take in results without moving the game on.
    step(0);
  }
  return true;
}

// The clock never moves on without them: on any machine a texture arrives in the same frame.
void GameDriver::beforeStep() {
  platform::TextureCache& textures = platform::TextureCache::get();
  const auto deadline = std::chrono::steady_clock::now() + kHungWorker;
  while (textures.isLoading()) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("a texture never finished loading");
    std::this_thread::yield();
    platform::MainQueue::get().drain();
  }
}

platform::Node* GameDriver::find(std::string_view name) const {
  platform::Node* found = nullptr;
  if (platform::Node* scene = runningScene()) {
    scene->walk([&](platform::Node& node) {
      // The walk is not cut short, so !found keeps the first match. Hidden nodes are passed over,
      // even when they come first.
      if (!found && node.name() == name && node.isShown()) found = &node;
    });
  }
  return found;
}

// Unlike find, this makes no check of its own that the node is shown.
platform::Node* GameDriver::findPath(const std::string& path) const {
  platform::Node* scene = runningScene();
  return scene ? scarecrow::getNodeByPath(scene, path) : nullptr;
}

void GameDriver::tap(std::string_view name) {
  platform::Node* const node = find(name);
  // Leaves before the null pointer would be dereferenced below.
  ASSERT_NE(node, nullptr) << "nothing named " << name << " is shown";
  TestEngine::tap(*node);
}

bool GameDriver::isChangingScene() const { return platform::Stage::get().isChangingScene(); }

}  // namespace testing_support
