/*
 * Sets the game up on the stage, and pauses and resumes it as the application leaves and returns.
 * `startGame` keeps the settings and makes the application object; `launch`, a separate call,
 * prepares the view, picks a resolution tier from its frame height and runs the loader scene.
 * Other code reads the settings through `buildSettings`.
 */
#include "screens/game_application.h"

#include "framework/audio/audio_engine.h"
#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "platform/app/stage.h"
#include "platform/core/process_state.h"
#include "platform/host/host.h"
#include "platform/storage/settings.h"
#include "screens/loader_scene.h"

namespace scarecrow {
namespace {

using platform::ProcessState;
using platform::Stage;
using platform::View;

constexpr Size kDesignSize{1000, 1334};
constexpr float kFrameInterval = 1.0f / 60;

// Cleared at every launch; nothing reads it.
constexpr std::string_view kRewardedVideoKey = "hasRewardedVideo";

struct Tier {
  float leastFrameHeight;
  const char* suffix;
  float contentScale;
};

// Ordered from the tallest down, as the first match is taken: a frame 1000 high gets `-midres` and
// 0.5. The last entry must keep its 0, so that the search finds a tier for the smallest frame too
// and its result can be dereferenced.
constexpr Tier kTiers[] = {{1100, "", 1.0f}, {800, "-midres", 0.5f}, {0, "-lowres", 0.25f}};

std::unique_ptr<GameApplication> application;
BuildSettings currentSettings;
const ProcessState applicationForgotten{[] {
  application.reset();
  currentSettings = {};
}};

void chooseTier(View& view) {
  const auto suits = [&](const Tier& tier) { return view.frameSize().height >= tier.leastFrameHeight; };
  const Tier& tier = *std::ranges::find_if(kTiers, suits);
  setResolutionSuffix(tier.suffix);
  view.setContentScale(tier.contentScale);
  xmlLoader::macros::set("suffixScaleFactor", getResolutionSuffix());
}

}  // namespace

const BuildSettings& GameApplication::buildSettings() { return currentSettings; }

bool GameApplication::launch() {
  Stage& stage = Stage::get();
  if (!stage.view())
    stage.setView(std::make_unique<View>("My Game", View::kDefaultFrameSize, surfaceAttributes()));
  stage.setFrameInterval(kFrameInterval);
  stage.view()->setDesignSize(kDesignSize);
  // Done before the first scene is made, so that names built with the suffix refer to the right
  // tier.
  chooseTier(*stage.view());

  LoaderScene* const scene = LoaderScene::create();
  platform::Settings::get().setBool(kRewardedVideoKey, false);
  stage.run(scene);
  return true;
}

void GameApplication::enterBackground() {
  Stage::get().stopAnimation();
  AudioEngine::shared()->pauseAll();
}

void GameApplication::enterForeground() {
  Stage::get().startAnimation();
  // A muted game stays paused, as `enterBackground` left it.
  if (!AudioEngine::shared()->isMuted()) AudioEngine::shared()->resumeAll();
}

platform::SurfaceAttributes GameApplication::surfaceAttributes() const {
  return {.redBits = 8,
          .greenBits = 8,
          .blueBits = 8,
          .alphaBits = 8,
          .depthBits = 24,
          .stencilBits = 8,
          .samples = 0};
}

void startGame(const BuildSettings& settings) {
  platform::Host::get().log(platform::LogLevel::kDebug, "main", __func__);
  // Stored before the application is made, so that its construction can already read them.
  currentSettings = settings;
  application = std::make_unique<GameApplication>();
}

}  // namespace scarecrow
