/*
 * Parses the label's text once at the start, then rewrites it on each update with a linear blend
 * towards the end value; targets that are no label are left alone.
 */
#include "play/action_text.h"

#include "framework/text/converters.h"
#include "platform/core/numbers.h"
#include "platform/scene/label.h"

namespace scarecrow {

using platform::Label;

IntrusivePtr<ActionText> ActionText::create(float seconds, float endValue, bool intMode) {
  return make<ActionText>(seconds, endValue, intMode);
}

IntrusivePtr<ActionText> ActionText::create(int seconds, int endValue) {
  return make<ActionText>(static_cast<float>(seconds), endValue, true);
}

// The start value is not copied, since the clone reads its own when started.
ActionPtr ActionText::clone() const { return make<ActionText>(duration(), endValue_, intMode_); }

ActionPtr ActionText::reverse() const { return create(duration(), startValue_, intMode_); }

void ActionText::start(Node& target) {
  IntervalAction::start(target);
  if (const auto* const label = dynamic_cast<Label*>(&target)) startValue_ = strToFloat(label->text());
}

void ActionText::update(float progress) {
  auto* const label = dynamic_cast<Label*>(&target());
  if (!label) return;

  const float counted = startValue_ + (static_cast<float>(endValue_) - startValue_) * progress;
  // The last step takes the double itself: blended in float, a count from 0 to 16777217 would end
  // at 16777216.
  const double value = progress == 1 ? endValue_ : counted;
  label->setText(intMode_ ? intToStr(platform::saturate<int>(value)) : floatToStr(static_cast<float>(value)));
}

}  // namespace scarecrow
