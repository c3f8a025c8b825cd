#pragma once

#include <memory>
#include <vector>

#include "platform/actions/animator.h"
#include "platform/app/view.h"
#include "platform/scene/scene.h"

namespace platform {

// The stack of scenes, and the frames of the one on top. A change of scene takes place in a later step,
// never inside the call that asks for it; with a fade, at the moment when the screen is black. From the
// request on, the scene being left stands still: nothing of it may sound, store or build over the next.
class Stage : public Service<Stage> {
 public:
  ~Stage();

  View* view() const { return view_.get(); }
  void setView(std::unique_ptr<View> view) { view_ = std::move(view); }

  // Shows a scene, and forgets any others.
  void run(const IntrusivePtr<Scene>& scene);
  void push(const IntrusivePtr<Scene>& scene, float fadeSeconds = 0);
  void replace(const IntrusivePtr<Scene>& scene, float fadeSeconds = 0);
  // Popping the last scene ends the application.
  void pop();

  void end() { ended_ = true; }
  bool hasEnded() const { return ended_; }
  // Lets go of every scene, the running one after its exit, as the stage does as it ends. Called before the
  // engine ends, it lets what the scenes make as they go be made while every service still runs.
  void releaseScenes();

  Scene* runningScene() const { return running_.get(); }
  bool isChangingScene() const { return changePending_ || darkness_ > 0; }
  bool takesInput() const { return animating_ && !ended_ && !isChangingScene(); }

  // While the animation is stopped no time passes and nothing is drawn.
  void startAnimation();
  void stopAnimation();
  bool isAnimating() const { return animating_; }

  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  unsigned framesDrawn() const { return framesDrawn_; }

  // For a change to the picture that is not an action's, a particle's or a fade's.
  void requestFrame() { frameRequested_ = true; }

  // False when the picture cannot have changed since the step before.
  bool step(float seconds);
  void draw();

 private:
  bool isLeavingRunningScene() const;
  void beginChange(float fadeSeconds);
  void stepChange(float seconds);
  void showTopScene();

  std::unique_ptr<View> view_;
  std::vector<IntrusivePtr<Scene>> stack_;
  IntrusivePtr<Scene> running_;
  Animator animator_;

  bool changePending_ = false;
  float fadeSeconds_ = 0;
  float darkness_ = 0;

  float frameInterval_ = 1.0f / 60;
  unsigned framesDrawn_ = 0;
  bool frameRequested_ = false;
  bool animating_ = true;
  bool ended_ = false;
};

}  // namespace platform
