/*
 * Runs the opinion dialog, whose buttons and events are named by its scene file. Answers to the
 * first question only run an event there; answers to the second close the dialog through `finish`,
 * and two of them open a page afterwards. `finish` stores the flag that makes `init` refuse from
 * then on.
 */
#include "screens/rate_me_layer.h"

#include "framework/text/md5.h"
#include "platform/actions/groups.h"
#include "platform/host/host.h"
#include "platform/storage/settings.h"
#include "screens/game_application.h"

namespace scarecrow {
namespace {

constexpr std::string_view kRatedKey = "ratedTheApp";
constexpr float kPageDelaySeconds = 0.5f;

// Feedback is anonymous: the query names the application, and no user.
constexpr const char* kFeedbackQuery = "uid=-1&aid=8";

Callback once(std::function<void()> function) {
  // The flag is shared, because a button calls a copy of its callback.
  return [function = std::move(function), used = std::make_shared<bool>(false)](Node&) {
    // The flag is set before the function runs, so even a press during the call is ignored.
    if (!std::exchange(*used, true)) function();
  };
}

}  // namespace

bool RateMeLayer::init() {
  if (platform::Settings::get().getBool(kRatedKey)) return false;
  load("rateme/scene.xml");
  runEvent("onInit");
  return true;
}

Callback RateMeLayer::get_callback_by_description(const std::string& name) {
  return handlerNamed(name, {{"cb_submit_question-1-x", once([this] { rateMeAnswer1xCallback(); })},
                             {"cb_submit_question-1-v", once([this] { rateMeAnswer1vCallback(); })},
                             {"cb_submit_question-2-x", once([this] { rateMeAnswer2xCallback(); })},
                             {"cb_submit_question-2a-v", once([this] { rateMeAnswer2avCallback(); })},
                             {"cb_submit_question-2b-v", once([this] { rateMeAnswer2bvCallback(); })}});
}

void RateMeLayer::platform_requestReview() { platform::Host::get().callMethod("openStorePage"); }

// Every answer to the second question comes through here. A player who stops after the first
// leaves nothing stored and can be asked again.
void RateMeLayer::finish() {
  onExitCallback();
  runEvent("onEnd");
  platform::Settings::get().setBool(kRatedKey, true);
}

void RateMeLayer::finishAndThen(void (*openPage)()) {
  finish();
  // The wait is an action of this layer, so the layer has to stay for that half second if the page
  // is to open.
  runAction(platform::actions::after(kPageDelaySeconds, openPage));
}

void RateMeLayer::openFeedbackPage() {
  const BuildSettings& settings = GameApplication::buildSettings();
  // The hash covers the salt followed by the query exactly as it is sent below, so both must use
  // the same text. The salt itself is not sent.
  const std::string hash = md5(settings.feedbackSalt + kFeedbackQuery);
  platform::Host::get().openUrl(settings.feedbackRoot + "/feedbackCollector/newFeedback.php?hash=" + hash +
                                "&" + kFeedbackQuery);
}

void RateMeLayer::requestStoreReview() { platform_requestReview(); }

}  // namespace scarecrow
