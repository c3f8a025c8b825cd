#include "support/test_engine.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "platform/app/application.h"
#include "platform/app/stage.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/core/release_pool.h"
#include "platform/input/input.h"
#include "support/logging_host.h"

namespace testing_support {
namespace {

using platform::IntrusivePtr;
using platform::Scene;
using platform::Stage;
using platform::Vec2;

constexpr platform::Size kDesignSize{1000, 1334};
// The words dealt, the particles and the random lengths of actions are the same in every run of a test,
// whatever ran before it in the process.
constexpr unsigned kRandomSeed = 20261230;

// Shows one scene, as a game's launch would.
class SceneApplication : public platform::Application {
 public:
  explicit SceneApplication(IntrusivePtr<Scene> scene) : scene_(std::move(scene)) {}

  bool launch() override {
    Stage& stage = Stage::get();
    stage.view()->setDesignSize(kDesignSize);
    stage.run(scene_);
    return true;
  }
  void enterBackground() override { Stage::get().stopAnimation(); }
  void enterForeground() override { Stage::get().startAnimation(); }
  platform::SurfaceAttributes surfaceAttributes() const override {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
  }

 private:
  IntrusivePtr<Scene> scene_;
};

std::unique_ptr<SceneApplication> sceneApplication;

platform::Host::Hooks keepingWarnings(platform::Host::Hooks hooks,
                                      const std::shared_ptr<std::vector<std::string>>& warnings,
                                      const std::shared_ptr<std::vector<TestEngine::LogLine>>& lines) {
  hooks.log = [inner = std::move(hooks.log), warnings, lines](platform::LogLevel level, std::string_view tag,
                                                              std::string_view line) {
    if (isWarning(level, tag)) warnings->emplace_back(line);
    lines->emplace_back(level, line);
    if (inner) inner(level, tag, line);
  };
  return hooks;
}

template <class Step>
void failingTheTest(std::string_view name, const Step& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << name
                  << " failed, and may leave what the test made to the tests after it: " << failure.what();
  } catch (...) {
    ADD_FAILURE() << name
                  << " threw what is no exception, and may leave what the test made to the tests after it";
  }
}

}  // namespace

// The GL driver allocates for the life of the process and is unloaded at the end, after which the leak
// checker can no longer tell its allocations from ours. Keeping every library loaded lets its suppressions
// name the driver, and no more than the driver.
extern "C" int dlclose(void*) { return 0; }

TestEngine::TestEngine() : TestEngine(Options{}) {}

TestEngine::TestEngine(Options options) : options_(std::move(options)) {
  platform::randomEngine().seed(kRandomSeed);
  srand48(kRandomSeed);
  engine_ = std::make_unique<platform::Engine>(platform::Engine::Setup{
      .assetFolders = {folder_.path(), SCARECROW_ASSETS_DIR},
      .settingsFile = settingsFile(),
      .hooks = keepingWarnings(options_.hooks, warnings_, lines_),
      .locale = options_.locale,
      .windowIcon = options_.windowIcon,
  });
}

// What the game kept of this run goes while the engine that its textures belong to still runs, and each
// service is made anew where the next run first uses it, from that run's files and settings. The scenes go
// first, so that what they make as they go is forgotten with the rest. A step that goes wrong fails the test,
// which a throw from here could not do: it would end the whole program.
TestEngine::~TestEngine() {
  failingTheTest("Letting the scenes go", [] {
    Stage::get().releaseScenes();
    sceneApplication.reset();
    platform::ReleasePool::get().drain();
  });
  failingTheTest("Forgetting what the run kept", [] { platform::ProcessState::forgetAll(); });
  engine_.reset();
}

bool TestEngine::start(const std::function<void()>& startHook) {
  return engine_->start(startHook, "Scarecrow", options_.frame);
}

void TestEngine::show(const IntrusivePtr<Scene>& scene) {
  start([&] { sceneApplication = std::make_unique<SceneApplication>(scene); });
  advance(kFrameSeconds);
}

void TestEngine::advance(float seconds) {
  while (seconds > 1e-6f) {
    const float frame = std::min(seconds, kFrameSeconds);
    step(frame);
    seconds -= frame;
  }
}

void TestEngine::step(float seconds) {
  beforeStep();
  if (engine_->step(seconds) && options_.draws) draw();
}

void TestEngine::draw() {
  Stage::get().draw();
  drawCalls_ = platform::Renderer::get().drawCalls();
  const platform::Size frame = options_.frame;
  const auto width = static_cast<int>(frame.width);
  const auto height = static_cast<int>(frame.height);
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), {});
  glFinish();
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

Pixel TestEngine::pixel(int x, int y) const {
  const auto width = static_cast<int>(options_.frame.width);
  const auto height = static_cast<int>(options_.frame.height);
  if (x < 0 || y < 0 || x >= width || y >= height || pixels_.empty()) return {};
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

Pixel TestEngine::pixelAt(Vec2 world) const {
  const Vec2 at = Stage::get().view()->toPixels(world);
  return pixel(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
}

int TestEngine::drawCalls() const { return drawCalls_; }

Vec2 TestEngine::centreOf(const platform::Node& node) {
  const platform::Size size = node.contentSize();
  return node.toWorld({size.width / 2, size.height / 2});
}

platform::Rect TestEngine::areaOf(const platform::Node& node) {
  const Vec2 far = node.contentSize().extent();
  Vec2 low = node.toWorld({0, 0});
  Vec2 high = low;
  for (const Vec2 corner : {far, Vec2(far.x, 0), Vec2(0, far.y)}) {
    low = glm::min(low, node.toWorld(corner));
    high = glm::max(high, node.toWorld(corner));
  }
  return platform::Rect::between(low, high);
}

void TestEngine::tap(const platform::Node& node) { tapAt(centreOf(node)); }

void TestEngine::tapAt(Vec2 world) {
  platform::Input::get().touchBegan(world);
  advance(kFrameSeconds);
  platform::Input::get().touchEnded(world);
  advance(kFrameSeconds);
}

void TestEngine::drag(Vec2 from, Vec2 to, int steps) {
  platform::Input::get().touchBegan(from);
  advance(kFrameSeconds);
  for (int i = 1; i <= steps; ++i) {
    const float done = static_cast<float>(i) / static_cast<float>(steps);
    platform::Input::get().touchMoved(from + (to - from) * done);
    advance(kFrameSeconds);
  }
  platform::Input::get().touchEnded(to);
  advance(kFrameSeconds);
}

void TestEngine::pressBack() {
  platform::Input::get().keyReleased(platform::Key::kBack);
  advance(kFrameSeconds);
}

void TestEngine::goToBackground() { platform::Application::get().enterBackground(); }

void TestEngine::comeToForeground() { platform::Application::get().enterForeground(); }

Scene* TestEngine::runningScene() const { return Stage::get().runningScene(); }

}  // namespace testing_support
