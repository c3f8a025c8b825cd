/*
 * Plays a list of frames by mapping progress to an index. The base class is built first, so the
 * duration is read from `animation` before its frames are moved away.
 */
#include "platform/actions/animation.h"

#include "platform/actions/interval_action.h"
#include "platform/core/numbers.h"
#include "platform/scene/sprite.h"

namespace platform::actions {
namespace {

class Animate final : public IntervalAction {
 public:
  explicit Animate(Animation animation)
      : IntervalAction(animation.secondsPerFrame * static_cast<float>(animation.frames.size())),
        animation_(std::move(animation)) {}

  ActionPtr clone() const override { return make<Animate>(animation_); }

 private:
  void update(float progress) override {
    const auto& frames = animation_.frames;
    auto* const sprite = dynamic_cast<Sprite*>(&target());
    // Also keeps `frames.size() - 1` below from wrapping round.
    if (!sprite || frames.empty()) return;
    const std::size_t index = saturate<unsigned>(progress * static_cast<float>(frames.size()));
    // With 4 frames, progress 0.6 gives index 2; progress 1 gives 4, which is cut to the last
    // frame, 3.
    sprite->setFrame(frames[std::min(index, frames.size() - 1)]);
  }

  const Animation animation_;
};

}  // namespace

ActionPtr animate(Animation animation) { return make<Animate>(std::move(animation)); }

}  // namespace platform::actions
