/*
 * Plays one action over and over, restarting it at each lap's end and carrying leftover time into
 * the next lap. A counter shared by all repeats limits the laps that one outermost seek may
 * finish.
 */
#include "platform/actions/repeats.h"

#include <limits>

#include "platform/actions/composite_action.h"
#include "platform/actions/tweens.h"

namespace platform::actions {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

// Laps of no length would hang a frame. Repeats within repeats share the allowance of the outermost.
class LapAllowance {
 public:
  LapAllowance() {
    // Only the outermost seek refills the allowance; nested ones draw on what is left.
    if (depth_++ == 0) left_ = kLapsPerStep;
  }
  ~LapAllowance() { --depth_; }

  static bool take() { return left_-- > 0; }

 private:
  static constexpr int kLapsPerStep = 1000;
  static inline int depth_ = 0;
  static inline int left_ = 0;
};

class Repeat final : public CompositeAction {
 public:
  // Infinity is passed on as it is, since a lap of no length times infinity would be NaN.
  Repeat(const ActionPtr& lap, float laps)
      : CompositeAction(laps == kForever ? kForever : lap->duration() * laps, {lap}), laps_(laps) {}

  ActionPtr clone() const override { return make<Repeat>(lap().clone(), laps_); }

  void start(Node& node) override {
    CompositeAction::start(node);
    lapsDone_ = 0;
    lap().start(node);
  }

  void seek(float seconds) override {
    const LapAllowance allowance;
    // With 3 laps of 2 seconds, seek(4.5) finishes two and seeks the third to 0.5. take() stands
    // last, so only laps that are due use up the allowance.
    while (lapsDone_ + 1 < laps_ && seconds >= (lapsDone_ + 1) * lap().duration() && LapAllowance::take()) {
      finish(lap());
      if (!isRunning()) return;
      ++lapsDone_;
      lap().start(target());
    }
    // An endless lap would make 0 times infinity, a NaN, during the first lap.
    const float lapStart = lapsDone_ > 0 ? lapsDone_ * lap().duration() : 0;
    // When the allowance has run out, more than a lap may be left over, hence the cap.
    lap().seek(seconds == duration() ? lap().duration() : std::min(seconds - lapStart, lap().duration()));
  }

 private:
  Action& lap() const { return *parts().front(); }

  const float laps_;
  float lapsDone_ = 0;
};

}  // namespace

ActionPtr repeat(const ActionPtr& action, unsigned times) {
  if (!action) return nullptr;
  // A real action that does nothing, so it can still be a part of a group.
  if (times == 0) return delay(0);
  return make<Repeat>(action, static_cast<float>(times));
}

ActionPtr repeatForever(const ActionPtr& action) {
  if (!action || action->isInstant()) return nullptr;
  return make<Repeat>(action, kForever);
}

}  // namespace platform::actions
