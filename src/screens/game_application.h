#pragma once

#include "platform/app/application.h"
#include "screens/build_settings.h"

namespace scarecrow {

// The game, as its host sees it.
class GameApplication : public platform::Application {
 public:
  // Those that `startGame` was last given.
  static const BuildSettings& buildSettings();

  // Fixes the design area and the resolution tier for the whole run, and shows the loading scene.
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;
  platform::SurfaceAttributes surfaceAttributes() const override;
};

// The start hook: makes the application object, in place of any earlier one.
void startGame(const BuildSettings& settings);

}  // namespace scarecrow
