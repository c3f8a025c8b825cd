/*
 * Runs the scarecrow's events on top of the base round, which decides what is a hit: every hit
 * runs a common event, then those of the tenths that the share of found letters has newly reached.
 */
#include "play/app_play_scene.h"

#include <ranges>

#include "framework/text/converters.h"

namespace scarecrow {

constexpr int kTenths = 10;

IntrusivePtr<SmartScene> AppPlayScene::createScene(const std::string& selection) {
  const auto layer = create(selection);
  layer->setName("play");
  return SmartScene::create(layer);
}

IntrusivePtr<AppPlayScene> AppPlayScene::create(const std::string& selection) {
  return makeAndInit<AppPlayScene>(selection);
}

bool AppPlayScene::init(const std::string& selection) {
  MyPlayScene::init(selection);
  for (int number = 1; number < kTenths; ++number) parts_[number] = {"onHitScarecrow-" + intToStr(number)};
  return true;
}

bool AppPlayScene::revealChosenLetter(const std::string& letter) {
  if (!MyPlayScene::revealChosenLetter(letter)) return false;
  onFindLetter(static_cast<float>(lettersRemaining()), static_cast<float>(lettersTotal()));
  return true;
}

void AppPlayScene::onFindLetter(float remaining, float total) {
  runEvent("onHitScarecrow-any");
  for (auto& [number, piece] : parts_ | std::views::reverse) {
    // With 20 letters and 13 left, 0.65 is within 0.7 but not 0.6, so parts 3, 2 and 1 are earned;
    // `done` lets each run only once.
    const bool earned = remaining / total <= static_cast<float>(kTenths - number) / kTenths;
    if (earned && !std::exchange(piece.done, true)) runEvent(piece.eventName);
  }
}

}  // namespace scarecrow
