#include "platform/app/stage.h"

#include <utility>

#include "platform/graphics/renderer.h"
#include "platform/input/input.h"

namespace platform {

Stage::~Stage() { releaseScenes(); }

void Stage::releaseScenes() {
  if (running_) running_->onExit();
  // Taken out before they go, so that a scene that asks the stage for something as it goes finds it empty.
  const IntrusivePtr<Scene> running = std::exchange(running_, nullptr);
  const std::vector<IntrusivePtr<Scene>> stack = std::exchange(stack_, {});
  changePending_ = false;
}

void Stage::run(const IntrusivePtr<Scene>& scene) {
  if (!scene) return;
  stack_ = {scene};
  beginChange(0);
}

void Stage::push(const IntrusivePtr<Scene>& scene, float fadeSeconds) {
  if (!scene) return;
  stack_.push_back(scene);
  beginChange(fadeSeconds);
}

void Stage::replace(const IntrusivePtr<Scene>& scene, float fadeSeconds) {
  if (scene && !stack_.empty()) stack_.pop_back();
  push(scene, fadeSeconds);
}

void Stage::pop() {
  if (stack_.size() < 2) {
    end();
    return;
  }
  stack_.pop_back();
  beginChange(0);
}

void Stage::startAnimation() {
  animating_ = true;
  requestFrame();
}

void Stage::stopAnimation() {
  animating_ = false;
  Input::get().cancelTouch();
}

bool Stage::step(float seconds) {
  const auto leaving = [this] { return isLeavingRunningScene(); };
  const bool moved = running_ && !leaving() && animator_.step(*running_, seconds, leaving);
  const bool changed = isChangingScene();
  if (changed) stepChange(seconds);
  return std::exchange(frameRequested_, false) || moved || changed;
}

void Stage::draw() {
  Renderer& renderer = Renderer::get();
  view_->applyViewport();
  renderer.beginFrame(view_->visibleArea());
  if (running_) running_->visit(renderer, Transform(1));
  // The fade is queued after a flush, so that it covers every global z-order.
  renderer.flush();

  const Quad screen = makeQuad(view_->visibleArea());
  renderer.addQuads({&screen, 1}, Transform(1), {0, 0, 0, darkness_}, {}, 0);
  renderer.flush();
  ++framesDrawn_;
}

bool Stage::isLeavingRunningScene() const { return changePending_ && stack_.back() != running_; }

void Stage::beginChange(float fadeSeconds) {
  changePending_ = true;
  fadeSeconds_ = fadeSeconds;
}

void Stage::stepChange(float seconds) {
  // Half of a fade is spent going to black, and half coming back.
  const float shade = fadeSeconds_ > 0 ? 2 * seconds / fadeSeconds_ : 2;
  darkness_ = std::max(darkness_ + (changePending_ ? shade : -shade), 0.0f);
  if (changePending_ && darkness_ >= 1) {
    darkness_ = std::max(2 - darkness_, 0.0f);
    changePending_ = false;
    showTopScene();
  }
}

void Stage::showTopScene() {
  Input::get().cancelTouch();
  if (running_) running_->onExit();
  running_ = stack_.back();
  running_->onEnter();
}

}  // namespace platform
