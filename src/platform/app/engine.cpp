/*
 * Builds the services from a setup, starts the game on them and moves them on one step at a time.
 * The start hook has to leave an Application behind, as that supplies the view's surface
 * attributes and is then launched.
 */
#include "platform/app/engine.h"

#include "platform/app/application.h"
#include "platform/app/main_loop.h"

namespace platform {

Engine::Engine(Setup setup)
    : windowIcon_(std::move(setup.windowIcon)),
      host_(std::move(setup.hooks), std::move(setup.locale)),
      assets_(std::move(setup.assetFolders)),
      settings_(setup.settingsFile),
      mainQueue_(MainLoop::wake) {}

bool Engine::start(const std::function<void()>& startHook, const std::string& title, Size frameSize) {
  startHook();
  Application& application = Application::get();
  auto view = std::make_unique<View>(title, frameSize, application.surfaceAttributes());
  if (!windowIcon_.empty()) view->window().setIcon(windowIcon_);
  stage_.setView(std::move(view));
  return application.launch();
}

bool Engine::step(float seconds) {
  if (!stage_.isAnimating()) return false;
  // Each result is kept in a variable, as joining the calls with || would skip the later ones.
  const bool completed = mainQueue_.drain();
  const bool scheduled = scheduler_.step(seconds);
  const bool moved = stage_.step(seconds);
  releasePool_.drain();
  return completed || scheduled || moved;
}

}  // namespace platform
