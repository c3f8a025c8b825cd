/*
 * Shows the tutorial from its scene file. The back key returns to the screen underneath, while the
 * play button puts the categories in the tutorial's place, so the tutorial is not there to come
 * back to.
 */
#include "screens/tutorial_scene.h"

#include "platform/app/stage.h"
#include "platform/audio/mixer.h"
#include "play/saved_game.h"
#include "screens/categories_scene.h"

namespace scarecrow {
namespace {

// Set by the tutorial's play button; nothing reads it.
constexpr std::string_view kTutorialShownKey = "isTutorialSingleplayerShown";

}  // namespace

bool TutorialScene::init() {
  if (!Screen::init()) return false;
  platform::Mixer::get().stopAllEffects();
  load("scenes/tutorial/scene.xml");
  return true;
}

void TutorialScene::onKeyReleased(platform::Key key) {
  if (key == platform::Key::kBack) platform::Stage::get().pop();
}

Callback TutorialScene::get_callback_by_description(const std::string& name) {
  return handlerNamed(name, {{"cb_play", tutorialPlayCallback}});
}

void TutorialScene::tutorialPlayCallback(Node&) {
  platform::Settings::get().setBool(kTutorialShownKey, true);
  // Done before the categories scene is created, so that it is built on the fresh game.
  saved_game::startAfresh();
  platform::Stage::get().replace(CategoriesScene::createScene(), kScreenFadeSeconds);
}

}  // namespace scarecrow
