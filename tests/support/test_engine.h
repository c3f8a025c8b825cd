#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/engine.h"
#include "platform/scene/node.h"
#include "support/temp_folder.h"

namespace testing_support {

struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;

  bool operator==(const Pixel&) const = default;
};

// A real engine on an offscreen GL context, whose clock is in the test's hands. Settings live in a
// folder of its own, warnings are kept for the test to read, and assets are found first in that folder,
// then in the game's own baked assets.
class TestEngine {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  struct Options {
    platform::Size frame = {750, 1334};
    platform::DeviceLocale locale = {};
    platform::Host::Hooks hooks = {};  // Its log is wrapped, never replaced.
    bool draws = true;                 // A long run may do without the picture.
    std::string windowIcon = {};
  };

  TestEngine();
  explicit TestEngine(Options options);
  virtual ~TestEngine();

  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  // Calls the start hook, which makes the application, and launches it.
  bool start(const std::function<void()>& startHook);
  // Starts an application that shows `scene` on a design area of 1000 x 1334 at content scale 1.
  void show(const platform::IntrusivePtr<platform::Scene>& scene);

  // Lets time pass in frames of 1/60 s (the last one shorter), drawing each frame as the main loop would.
  void advance(float seconds);
  // One step of exactly `seconds`, as after a stall.
  void step(float seconds);

  // Draws the running scene now, and reads the frame back.
  void draw();
  // From the last `draw`, in pixels of the frame from its bottom left.
  Pixel pixel(int x, int y) const;
  // The pixel under a point of the design area.
  Pixel pixelAt(platform::Vec2 world) const;
  int drawCalls() const;

  // A finger pressed and lifted where the node is drawn, at its centre.
  void tap(const platform::Node& node);
  void tapAt(platform::Vec2 world);
  void drag(platform::Vec2 from, platform::Vec2 to, int steps = 10);
  void pressBack();
  void goToBackground();
  void comeToForeground();

  platform::Scene* runningScene() const;
  // For a host's main loop to run.
  platform::Engine& engine() const { return *engine_; }
  // Where a node is drawn, at the centre of its content.
  static platform::Vec2 centreOf(const platform::Node& node);
  // Where a node is drawn: the box around its content, in design units.
  static platform::Rect areaOf(const platform::Node& node);

  const TempFolder& folder() const { return folder_; }
  std::filesystem::path settingsFile() const { return folder_.path() / "settings.db"; }
  // What went wrong, as `isWarning` tells it.
  const std::vector<std::string>& warnings() const { return *warnings_; }
  void clearWarnings() { warnings_->clear(); }
  // Every line of the log, with its channel.
  using LogLine = std::pair<platform::LogLevel, std::string>;
  const std::vector<LogLine>& log() const { return *lines_; }

 protected:
  // Called before each step of the clock.
  virtual void beforeStep() {}

 private:
  TempFolder folder_;
  std::shared_ptr<std::vector<std::string>> warnings_ = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<LogLine>> lines_ = std::make_shared<std::vector<LogLine>>();
  Options options_;
  std::unique_ptr<platform::Engine> engine_;
  std::vector<Pixel> pixels_;
  int drawCalls_ = 0;
};

}  // namespace testing_support
