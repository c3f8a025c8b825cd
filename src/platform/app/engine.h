#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/actions/scheduler.h"
#include "platform/app/stage.h"
#include "platform/audio/mixer.h"
#include "platform/core/main_queue.h"
#include "platform/core/release_pool.h"
#include "platform/files/assets.h"
#include "platform/graphics/font_cache.h"
#include "platform/graphics/program_cache.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture_cache.h"
#include "platform/host/host.h"
#include "platform/input/event_bus.h"
#include "platform/input/input.h"
#include "platform/net/http_client.h"
#include "platform/storage/settings.h"

namespace platform {

// Owns one of every service. A host makes an engine, starts the game on it and runs the main loop; a test
// steps it by hand.
class Engine {
 public:
  struct Setup {
    std::vector<std::filesystem::path> assetFolders;
    std::filesystem::path settingsFile;
    Host::Hooks hooks;
    DeviceLocale locale = Host::systemLocale();
    std::string windowIcon;  // A PNG asset for the desktop to show; none when empty.
  };

  explicit Engine(Setup setup);

  // Calls the game's start hook, opens the view that its application asks for, and launches that.
  // Throws std::runtime_error when there is no display or no GL.
  bool start(const std::function<void()>& startHook, const std::string& title, Size frameSize);

  // Lets time pass, and tells whether there may be something new to draw.
  bool step(float seconds);

 private:
  std::string windowIcon_;
  // Each may use those above it. The two that have workers are last, so that those are stopped first.
  Host host_;
  Assets assets_;
  Settings settings_;
  MainQueue mainQueue_;
  Mixer mixer_;
  EventBus eventBus_;
  Stage stage_;
  Renderer renderer_;
  ProgramCache programs_;
  FontCache fonts_;
  Input input_;
  Scheduler scheduler_;
  ReleasePool releasePool_;
  TextureCache textures_;
  HttpClient http_;
};

}  // namespace platform
