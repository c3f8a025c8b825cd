#include "platform/actions/easing.h"

#include <algorithm>
#include <numbers>

#include "platform/actions/composite_action.h"

namespace platform::actions {
namespace {

class Ease final : public CompositeAction {
 public:
  Ease(const ActionPtr& action, Easing easing, Curve curve)
      : CompositeAction(action->duration(), {action}), easing_(easing), curve_(std::move(curve)) {}

  ActionPtr clone() const override { return make<Ease>(inner().clone(), easing_, curve_); }

  void start(Node& node) override {
    CompositeAction::start(node);
    inner().start(node);
  }

  void seek(float seconds) override {
    const bool underWay = seconds > 0 && seconds < duration();
    inner().seek(underWay ? eased(seconds / duration()) * duration() : std::clamp(seconds, 0.0f, duration()));
  }

 private:
  Action& inner() const { return *parts().front(); }

  float eased(float t) const {
    if (easing_ == Easing::kIn) return curve_(t);
    if (easing_ == Easing::kOut) return 1 - curve_(1 - t);
    return t < 0.5f ? curve_(2 * t) / 2 : 1 - curve_(2 - 2 * t) / 2;
  }

  const Easing easing_;
  const Curve curve_;
};

}  // namespace

Curve powerCurve(float rate) {
  return [rate](float t) { return rate > 0 ? std::pow(t, rate) : t; };
}

float sineCurve(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }

float backCurve(float t) {
  constexpr float kPull = 1.70158f;  // Draws back by a tenth.
  return t * t * ((kPull + 1) * t - kPull);
}

// A dropped ball, played backwards. Each bounce is a parabola half as wide as the one before it.
float bounceCurve(float t) {
  constexpr float kWholeTime = 2.75f;  // In units of the first fall.
  float time = (1 - t) * kWholeTime;   // Since the top of the present arc.
  float halfWidth = 1;
  while (time > halfWidth && halfWidth > 0.125f) {
    time -= 1.5f * halfWidth;
    halfWidth /= 2;
  }
  return halfWidth * halfWidth - time * time;
}

ActionPtr ease(const ActionPtr& action, Easing easing, Curve curve) {
  if (!action || action->isInstant() || !action->isFinite()) return nullptr;
  return make<Ease>(action, easing, std::move(curve));
}

}  // namespace platform::actions
