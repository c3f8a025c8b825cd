/*
 * Builds the popup that ends a round from one of two scene files, and adds it to the play layer.
 * The buttons and the score label are optional in those files, and a missing one is passed over.
 * The next round comes from `MyPlayScene::restart`, so it takes over only the stored lives and
 * score and the selection of categories.
 */
#include "play/victory_popup.h"

#include "framework/language/language.h"
#include "framework/text/converters.h"
#include "framework/util/node_lookup.h"
#include "platform/app/stage.h"
#include "platform/scene/label.h"
#include "play/action_text.h"
#include "play/my_play_scene.h"

namespace scarecrow {

using platform::Label;

constexpr int kCountSeconds = 1;

IntrusivePtr<VictoryPopup> VictoryPopup::create(Node& playLayer, bool victory, int score, int stars) {
  return makeAndInit<VictoryPopup>(playLayer, victory, score, stars);
}

bool VictoryPopup::init(Node& playLayer, bool victory, int score, int stars) {
  if (!NodeExt::init()) return false;

  load("scenes/play", victory ? "popup_victory.xml" : "popup_defeat.xml");
  wireButton("close", "#continue#", cb_close);
  wireButton("exit", "", cb_exit);
  wireButton("restart", "#restart#", cb_restart);
  // A defeat comes with 0 stars and so looks for `star0`; a node that is not there is simply
  // skipped.
  if (Node* const rating = getChildByName("star" + intToStr(stars))) rating->setVisible(true);
  countScore(score);

  playLayer.addChild(this);
  runEvent("onInit-any");
  runEvent("onInit-singleplayer");
  runEvent("onInit-" + intToStr(stars));
  return true;
}

void VictoryPopup::onKeyReleased(platform::Key key) {
  if (key == platform::Key::kBack) cb_close(*this);
}

void VictoryPopup::wireButton(const std::string& name, const std::string& caption, Callback callback) {
  const std::string path = "menu/" + name;
  auto* const button = findNode<platform::MenuItem>(*this, path);
  if (!button) return;

  button->setCallback(std::move(callback));
  if (caption.empty()) return;
  if (auto* const label = expectNode<Label>(*this, path + "/label"))
    label->setText(Language::shared()->string(caption));
}

void VictoryPopup::countScore(int score) {
  auto* const label = findNode<Label>(*this, "score/value");
  if (!label) return;
  label->setText("0");
  label->runAction(ActionText::create(kCountSeconds, score));
}

void VictoryPopup::cb_close(Node&) { MyPlayScene::restart(); }

void VictoryPopup::cb_exit(Node&) { platform::Stage::get().pop(); }

void VictoryPopup::cb_restart(Node& sender) {
  // Has to come before the restart, since a new play layer reads its lives and score from the
  // settings while it is constructed.
  saved_game::startAfresh();
  cb_close(sender);
}

}  // namespace scarecrow
