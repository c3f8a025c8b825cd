#include "screens/categories_scene.h"

#include <ranges>

#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "framework/util/node_lookup.h"
#include "platform/actions/tweens.h"
#include "platform/app/stage.h"
#include "platform/audio/mixer.h"
#include "play/app_play_scene.h"

namespace scarecrow {
namespace {

using platform::Stage;

// Written for an opponent that no screen has; nothing reads it.
constexpr std::string_view kOpponentLivesKey = "opponentLifes";

constexpr int kMostTurnedOff = 6;
constexpr std::uint8_t kTurnedOffOpacity = 70;
constexpr float kToggleSeconds = 0.2f;

void showAsChosen(Node& button, bool chosen) {
  for (const char* const name : {"icon", "label"}) {
    if (Node* const child = expectNode(button, name)) {
      child->runAction(
          platform::actions::fadeTo(kToggleSeconds, chosen ? platform::kOpaque : kTurnedOffOpacity));
    }
  }
  if (Node* const mark = expectNode(button, "mask-selected")) mark->setVisible(chosen);
}

}  // namespace

CategoriesScene::CategoriesScene() {
  for (int id = 1; id <= Words::kCategoryCount; ++id) categorySelection_[id] = true;
}

bool CategoriesScene::init() {
  if (!Screen::init()) return false;
  platform::Mixer::get().stopAllEffects();
  xmlLoader::macros::set("actionbtn", "try");
  load("scenes/categories/scene.xml");
  return true;
}

void CategoriesScene::onKeyReleased(platform::Key key) {
  if (key == platform::Key::kBack) categoriesBackCallback(*this);
}

Callback CategoriesScene::get_callback_by_description(const std::string& name) {
  return handlerNamed(name,
                      {{"cb_back", categoriesBackCallback},
                       {"cb_play", [this](Node&) { categoriesPlayCallback(); }},
                       {"cb_toggle_category", [this](Node& button) { toggleCategoryCallback(button); }}});
}

void CategoriesScene::categoriesBackCallback(Node&) { Stage::get().pop(); }

void CategoriesScene::categoriesPlayCallback() const {
  // Before the play scene is made, since its round reads the lives and the score as it is built. Among
  // themselves the three keep the order that the game has always written them in: after a kill between two
  // of them, a launch reaches a round only through this button, which writes all three again.
  platform::Settings& settings = platform::Settings::get();
  settings.setInt(saved_game::kLivesKey, saved_game::kFullLives);
  settings.setInt(kOpponentLivesKey, saved_game::kFullLives);
  settings.setInt(saved_game::kScoreKey, 0);
  Stage::get().push(AppPlayScene::createScene(selectionText()), kScreenFadeSeconds);
}

void CategoriesScene::toggleCategoryCallback(Node& button) {
  const auto category = categorySelection_.find(strToInt(button.name()));
  if (category == categorySelection_.end()) {
    log_once("the button [%s] names no category", button.name().c_str());
    return;
  }

  bool& chosen = category->second;
  if (chosen && std::ranges::count(categorySelection_ | std::views::values, false) >= kMostTurnedOff) {
    runEvent("onShowMessage");
    return;
  }
  chosen = !chosen;
  showAsChosen(button, chosen);
}

std::string CategoriesScene::selectionText() const {
  std::string text;
  for (const auto& [id, chosen] : categorySelection_) {
    if (chosen) text += intToStr(id) + ",";
  }
  return text;
}

}  // namespace scarecrow
