#pragma once

#include "screens/dialog_layer.h"

namespace scarecrow {

// Asks a good player two questions, and may send them to the feedback page or to the store. Once the second
// question has been answered it is never shown again.
class RateMeLayer : public DialogLayer {
 public:
  // Empty when the player has answered before.
  static IntrusivePtr<RateMeLayer> create() { return makeAndInit<RateMeLayer>(); }
  bool init() override;

  // Each button acts only the first time that it is pressed.
  Callback get_callback_by_description(const std::string& name) override;

  static void platform_requestReview();

 private:
  void rateMeAnswer1xCallback() { runEvent("onAnswerFirstQuestion-x"); }
  void rateMeAnswer1vCallback() { runEvent("onAnswerFirstQuestion-v"); }
  void rateMeAnswer2xCallback() { finish(); }
  void rateMeAnswer2avCallback() { finishAndThen(openFeedbackPage); }
  void rateMeAnswer2bvCallback() { finishAndThen(requestStoreReview); }

  void finish();
  void finishAndThen(void (*openPage)());

  static void openFeedbackPage();
  static void requestStoreReview();
};

}  // namespace scarecrow
