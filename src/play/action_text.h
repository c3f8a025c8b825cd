#pragma once

#include "framework/core/vocabulary.h"
#include "platform/actions/interval_action.h"

namespace scarecrow {

// Counts the number on a label, from what it shows when the action starts to an end value.
class ActionText : public platform::IntervalAction {
 public:
  // `intMode` shows whole numbers; otherwise there are two decimals.
  ActionText(float seconds, double endValue, bool intMode)
      : IntervalAction(seconds), intMode_(intMode), endValue_(endValue) {}

  static IntrusivePtr<ActionText> create(float seconds, float endValue, bool intMode);
  static IntrusivePtr<ActionText> create(int seconds, int endValue);

  double endValue() const { return endValue_; }

  ActionPtr clone() const override;
  // Counts back to where this action started; to 0 if it has not.
  ActionPtr reverse() const override;
  void start(Node& target) override;

 private:
  void update(float progress) override;

  const bool intMode_;
  float startValue_ = 0;
  const double endValue_;  // A float could not hold every score.
};

}  // namespace scarecrow
