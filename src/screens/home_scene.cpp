/*
 * Runs the title screen, from bringing stored data up to date to sending the player on. `init`
 * publishes the scores, loads the scene file, schedules the two dialogs and asks for the player's
 * id; the outcome of that request comes back through an observer and is passed to the scene file
 * as an event. The dialogs share one flag, `dialogOpen_`, and while it is set the practice, mute
 * and unmute buttons do nothing.
 */
#include "screens/home_scene.h"

#include "framework/audio/audio_engine.h"
#include "framework/language/language.h"
#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "framework/util/node_lookup.h"
#include "platform/actions/groups.h"
#include "platform/app/stage.h"
#include "platform/scene/label.h"
#include "play/saved_game.h"
#include "screens/categories_scene.h"
#include "screens/language_layer.h"
#include "screens/login_request.h"
#include "screens/rate_me_layer.h"
#include "words/words.h"

namespace scarecrow {
namespace {

using platform::Settings;
using platform::actions::after;

constexpr std::string_view kVersionKey = "version";
// Published for the home screen's file, which may show it; nothing in the game writes it.
constexpr std::string_view kVictoriesKey = "victories";
// Raising this number sends every player with a lower stored version through the constructor's
// update once.
constexpr int kDataVersion = 6;
constexpr int kVersionThatKeepsItsWords = -1;

constexpr float kDialogDelaySeconds = 0.3f;
constexpr int kScoreThatEarnsAnOpinion = 5000;

}  // namespace

// With 5 stored, the words are reset and 6 is written; with -1, the words are kept and 6 is
// written; with 6 or more, nothing is touched.
HomeScene::HomeScene() {
  const int version = Settings::get().getInt(kVersionKey);
  if (version >= kDataVersion) return;
  if (version != kVersionThatKeepsItsWords) Words::shared()->reset();
  Settings::get().setInt(kVersionKey, kDataVersion);
}

// The listener captures `this`, and the shared request can outlive the scene, so a late reply
// would otherwise call into a destroyed object.
HomeScene::~HomeScene() { LoginRequest::shared()->observer.remove(id()); }

bool HomeScene::init() {
  if (!Screen::init()) return false;

  // Both macros are set before the load, so that the scene file can use them while it is being
  // read.
  xmlLoader::macros::set("highScore", intToStr(saved_game::highScore()));
  xmlLoader::macros::set("victories", intToStr(Settings::get().getInt(kVictoriesKey)));
  load("scenes/home/scene.xml");
  // The sound may have been muted before this scene was made, so the buttons are brought into line
  // with the engine.
  if (AudioEngine::shared()->isMuted()) setAsMuted();

  runAction(after(kDialogDelaySeconds, [this] { showLanguageLayer(); }));
  getUserId();
  runEvent("onInitWithLanguage-" + Language::shared()->string("#languageid#"));
  openRateMeWindowIfNeeded();
  return true;
}

void HomeScene::onEnter() {
  Screen::onEnter();
  AudioEngine::shared()->playBG("theme");

  // The player may be coming back from a better game.
  walk([](Node& node) {
    // A node must both bear the name and be a label; for any other the pointer stays null and the
    // node is passed over.
    auto* const label = node.name() == "highScore" ? dynamic_cast<platform::Label*>(&node) : nullptr;
    if (label) label->setText(intToStr(saved_game::highScore()));
  });
}

void HomeScene::onKeyReleased(platform::Key key) {
  if (key == platform::Key::kBack) platform::Stage::get().end();
}

Callback HomeScene::get_callback_by_description(const std::string& name) {
  return handlerNamed(name, {{"cb_play", [](Node&) { homePlayCallback(); }},
                             {"cb_practice", [this](Node&) { homePracticeCallback(); }},
                             {"cb_mute", [this](Node&) { homeMuteCallback(); }},
                             {"cb_unmute", [this](Node&) { homeUnmuteCallback(); }}});
}

void HomeScene::setAsMuted() {
  showSoundButton(true);
  AudioEngine::shared()->mute();
}

void HomeScene::setAsUnmuted() {
  showSoundButton(false);
  AudioEngine::shared()->unMute();
}

// The two buttons take turns: when muted, "mute" is hidden and "unmute" is shown in its place.
void HomeScene::showSoundButton(bool muted) {
  if (Node* const button = expectNode(*this, "utilMenu/mute")) button->setVisible(!muted);
  if (Node* const button = expectNode(*this, "utilMenu/unmute")) button->setVisible(muted);
}

void HomeScene::getUserId() {
  // The listener comes first, because an id that is known already is reported at once.
  LoginRequest::shared()->observer.add(id(), [this](bool failed) { loginCallback(failed); });
  // This runs before the request, since a known id reports its outcome inside the next call, and
  // that event has to come last.
  runEvent("onTryConnectServer");
  LoginRequest::shared()->requestUID();
}

void HomeScene::loginCallback(bool failed) { runEvent(failed ? "onNetworkError" : "onEnablePlayBtn"); }

// The layer starts out as just a flag, so `dialogOpen_` is left alone here and is set by the enter
// callback when the popup opens.
void HomeScene::showLanguageLayer() {
  const auto layer = LanguageLayer::create();
  if (!layer) return;
  layer->setEnterCallback([this](Node&) { languageLayerEnterCallback(); });
  layer->setExitCallback([this](Node&) { languageLayerExitCallback(); });
  layer->setChangeLanguageCallback(
      [](Node&, const std::string&, const std::string&) { languageChangedCallback(); });
  addChild(layer);
}

// The word store follows the new locale before the layer starts loading it.
void HomeScene::languageChangedCallback() { Words::shared()->reload(); }

void HomeScene::openRateMeWindowIfNeeded() {
  // A best score of 4999 returns here, and 5000 goes on to the dialog.
  if (saved_game::highScore() < kScoreThatEarnsAnOpinion) return;
  runAction(after(kDialogDelaySeconds, [this] { showRateMeLayer(); }));
}

void HomeScene::showRateMeLayer() {
  const auto layer = RateMeLayer::create();
  if (!layer) return;
  // Unlike the language layer, this dialog is open from the start. The flag is set only after the
  // null check, because a layer that was refused has no exit callback to clear it again.
  dialogOpen_ = true;
  layer->setExitCallback([this](Node&) { rateMeLayerExitCallback(); });
  addChild(layer);
}

void HomeScene::homePracticeCallback() const {
  if (dialogOpen_) return;
  saved_game::startAfresh();
  // Pushed rather than replaced, so that this scene stays underneath and `onEnter` refreshes the
  // score on the way back.
  platform::Stage::get().push(CategoriesScene::createScene(), kScreenFadeSeconds);
}

void HomeScene::homeMuteCallback() {
  if (!dialogOpen_) setAsMuted();
}

void HomeScene::homeUnmuteCallback() {
  if (!dialogOpen_) setAsUnmuted();
}

}  // namespace scarecrow
