/*
 * Runs a round from the draw of its words to the popup that ends it. A key press goes through
 * `letterKeyCallback` and `chooseLetter` to `revealChosenLetter`, which lowers the count of hidden
 * letters at once, while the letters, the points and the victory follow as delayed actions of the
 * layer. A miss costs a life, and losing the last one leads to `defeat`. Once `gameOver_` is set,
 * scoring, revealing and blocking do nothing, so whatever an ending needs from them has to come
 * before. Lives and score are stored as they change, and the next round starts from there.
 */
#include "play/my_play_scene.h"

#include <ranges>

#include "framework/audio/audio_engine.h"
#include "framework/text/converters.h"
#include "framework/util/node_lookup.h"
#include "platform/actions/groups.h"
#include "platform/app/stage.h"
#include "platform/audio/mixer.h"
#include "platform/core/numbers.h"
#include "platform/core/process_state.h"
#include "platform/scene/label.h"
#include "play/action_text.h"
#include "play/app_play_scene.h"
#include "play/victory_popup.h"

namespace scarecrow {
namespace {

using platform::Label;
using platform::ProcessState;
using platform::Settings;
using platform::Stage;

constexpr int kPointsPerHit = 100;
constexpr int kMostStars = 3;
constexpr std::uint8_t kUsedKeyOpacity = 50;

constexpr float kPunctuationSeconds = 2.0f;
constexpr float kKeyBlockSeconds = 0.3f;
constexpr float kMissBlockSeconds = 2.0f;
constexpr float kFirstRevealSeconds = 0.25f;
constexpr float kRevealStepSeconds = 0.2f;
constexpr float kVictorySeconds = 1.1f;
constexpr float kFirstAnswerSeconds = 0.5f;
constexpr float kAnswerStepSeconds = 0.1f;
constexpr float kNextRoundFadeSeconds = 1.0f;
constexpr int kCountSeconds = 1;

// What the label will show once it has stopped counting.
int numberOn(const Label& label) {
  // Searched from the back, so that of several counts still running the last in the list decides.
  for (const ActionPtr& action : label.actions() | std::views::reverse) {
    if (const auto* count = dynamic_cast<ActionText*>(action.get()))
      return platform::saturate<int>(count->endValue());
  }
  return strToInt(label.text());
}

}  // namespace

const ProcessState categoriesListForgotten{[] { MyPlayScene::categoriesList.clear(); }};

bool MyPlayScene::init(const std::string& selection) {
  if (!Layer::init() || !NodeExt::init()) return false;

  Words& words = *Words::shared();
  categoriesList = selection;
  words.setUserCategoriesSelection(selection);
  categoryId_ = words.getRandomCategory();

  platform::Mixer::get().stopAllEffects();
  AudioEngine::shared()->playBG("theme");
  // Everything below that looks up a node or runs an event relies on this file, so it is loaded
  // first.
  load("scenes/play/scene_singleplayer.xml");
  runEvent("onInitHearts-" + intToStr(lives_));

  words.saveCategoryAsAnswered(categoryId_);
  if (auto* const sign = expectNode<Label>(*this, "category"))
    sign->setText(words.getCategoryName(categoryId_));
  // The score carried over is counted up as if it were won anew.
  updateCoins(std::exchange(score_, 0));
  configureGame(drawWords());
  return true;
}

void MyPlayScene::configureGame(Board::RoundWords words) {
  board_.setWords(std::move(words));
  lettersRemaining_ = lettersTotal_ = board_.letterCount();
  blockCounter_ = 0;
  initTiles();
  runEvent("onStartGame");
}

Callback MyPlayScene::get_callback_by_description(const std::string& name) {
  return handlerNamed(name, {{"cb_back", [this](Node&) { playBackCallback(); }},
                             {"cb_letter_abc", [this](Node& key) { letterKeyCallback(key); }}});
}

void MyPlayScene::onKeyReleased(platform::Key key) {
  if (key == platform::Key::kBack) Stage::get().pop();
}

void MyPlayScene::onExit() {
  payAwardsDue();
  Layer::onExit();
}

void MyPlayScene::chooseLetter(platform::MenuItem& key) {
  if (gameOver_) return;
  // Each guess of a letter lowers `lettersRemaining_` by all its tiles, so a key is spent on its
  // first use.
  key.setEnabled(false);
  key.setOpacity(kUsedKeyOpacity);
  revealChosenLetter(key.name());
}

bool MyPlayScene::revealChosenLetter(const std::string& letter) {
  if (gameOver_) return false;

  const int hiddenBefore = lettersRemaining_;
  float delay = kFirstRevealSeconds;
  for (const Board::Cell& cell : board_.cells()) {
    if (cell.letter.base != letter) continue;
    --lettersRemaining_;
    // For three matches the delays are 0.25, 0.45 and 0.65 seconds, and `delay` ends at 0.85, when
    // the points are due.
    revealLetterFromAbc(cell.row, cell.index, cell.letter.shown, delay);
    delay += kRevealStepSeconds;
  }

  const bool found = lettersRemaining_ < hiddenBefore;
  if (found) {
    rewardHit(delay);
  } else {
    // Blocked before the life is lost, because a defeat sets `gameOver_` and a block would then do
    // nothing.
    blockUserActions(kMissBlockSeconds);
    loseLife();
  }
  return found;
}

void MyPlayScene::revealLetterFromAbc(int row, int index, const std::string& text, float delay) {
  // The flag is tested when the reveal is scheduled, not when it runs, so the answers that
  // `defeat` schedules still appear after the end.
  if (!gameOver_) after(delay, [this, row, index, text] { showRevealedLetter(row, index, text); });
}

void MyPlayScene::blockUserActions(float seconds) {
  if (gameOver_) return;
  // Only the first of overlapping blocks runs the event. A miss adds a block of 2 seconds to the
  // key's 0.3: the counter goes up to 2, back to 1 after 0.3 seconds and to 0 after 2.
  if (blockCounter_++ == 0) runEvent("onBlockUserActions");
  after(seconds, [this] { unblockUserActionsStep(); });
}

void MyPlayScene::updateCoins(int points) {
  if (gameOver_) return;

  auto* const counter = expectNode<Label>(*this, "header/coins/coins");
  // While a count is running the label shows an outdated number, so the sum starts from where it
  // will end. It is made as a double, so that it stops at the limits of an int instead of
  // overflowing.
  score_ = platform::saturate<int>(static_cast<double>(counter ? numberOn(*counter) : score_) + points);
  if (counter) counter->runAction(ActionText::create(kCountSeconds, score_));
  Settings::get().setInt(saved_game::kScoreKey, score_);

  if (auto* const prize = expectNode<Label>(*this, "header/coins/prize")) prize->setText("");
  // Read afresh: another copy of the game may have stored a better one meanwhile.
  if (score_ > saved_game::highScore()) Settings::get().setInt(saved_game::kHighScoreKey, score_);
}

void MyPlayScene::loseLife() {
  if (gameOver_) return;

  const int livesBefore = lives_--;
  ++misses_;
  Settings::get().setInt(saved_game::kLivesKey, lives_);
  runEvent("onLoseLife-any");
  // Named after the lives before the loss: going from 3 to 2 runs `onLoseLife-3`.
  runEvent("onLoseLife-" + intToStr(livesBefore));
  if (lives_ == 0) defeat();
}

void MyPlayScene::victory() {
  if (gameOver_) return;

  // A last letter that lies on many tiles is still being revealed, and has not been paid for yet.
  payAwardsDue();
  gameOver_ = true;
  AudioEngine::shared()->playBG("game_victory");
  // No miss gives 3 stars, one gives 2, and two or more give 1.
  announceEnd(true, std::max(kMostStars - misses_, 1));
}

void MyPlayScene::defeat() {
  if (gameOver_) return;

  AudioEngine::shared()->playBG("theme-levels");
  blockUserActions(0);
  showEveryLetter();
  announceEnd(false, 0);
  // Last, because nothing can be revealed in a round that is over.
  gameOver_ = true;
}

void MyPlayScene::restart() {
  Stage::get().replace(AppPlayScene::createScene(categoriesList), kNextRoundFadeSeconds);
}

bool MyPlayScene::highlightTile() {
  for (const Board::Cell& cell : board_.cells()) {
    platform::Sprite* const tile = board_.tileOf(cell.row, cell.index);
    if (!cell.isToGuess() || !tile || Board::isRevealed(*tile)) continue;
    Board::dress(*tile, "active");
    highlightedTile_ = tile;
    return true;
  }
  return false;
}

void MyPlayScene::clearAllHighlightedTiles() {
  if (gameOver_) return;
  if (highlightedTile_) Board::dress(*highlightedTile_, "normal");
  highlightedTile_.reset();
}

Board::RoundWords MyPlayScene::drawWords() const {
  Board::RoundWords words;
  for (int row = 0; row < Board::kRows; ++row) {
    // Each draw is handed the words already chosen for the rows above.
    words.emplace(row, Words::shared()->getRandomWordByCategory(categoryId_, words));
  }
  return words;
}

void MyPlayScene::initTiles() {
  board_.layOut();
  for (const Board::Cell& cell : board_.cells()) {
    if (!cell.isToGuess()) revealLetterFromAbc(cell.row, cell.index, cell.letter.shown, kPunctuationSeconds);
  }
}

void MyPlayScene::playBackCallback() {
  blockUserActions(0);
  Stage::get().pop();
}

void MyPlayScene::letterKeyCallback(Node& sender) {
  auto* const key = dynamic_cast<platform::MenuItem*>(&sender);
  // A solved board takes no more keys, although its victory has yet to come.
  if (!key || isUserActionsBlocked() || gameOver_ || lettersRemaining_ == 0) return;

  blockUserActions(kKeyBlockSeconds);
  AudioEngine::shared()->playFx("hit2");
  chooseLetter(*key);
}

void MyPlayScene::rewardHit(float secondsOfReveals) {
  blockUserActions(secondsOfReveals);
  ++awardsDue_;
  after(secondsOfReveals, [this] { awardLetterScore(); });
  // A last letter on four tiles is paid for after 1.05 seconds, before the victory at 1.1; on five
  // tiles it would be 1.25, so `victory` pays first.
  if (lettersRemaining_ == 0) after(kVictorySeconds, [this] { deferredVictory(); });
}

void MyPlayScene::payAwardsDue() {
  while (awardsDue_ > 0) awardLetterScore();
}

void MyPlayScene::showEveryLetter() {
  float delay = kFirstAnswerSeconds;
  for (const Board::Cell& cell : board_.cells()) {
    if (!cell.isToGuess()) continue;
    revealLetterFromAbc(cell.row, cell.index, cell.letter.shown, delay);
    delay += kAnswerStepSeconds;
  }
}

void MyPlayScene::announceEnd(bool won, int stars) {
  VictoryPopup::create(*this, won, score_, stars);
  runEvent("onEndGame-any");
  runEvent(won ? "onEndGame-victory" : "onEndGame-defeat");
}

void MyPlayScene::showRevealedLetter(int row, int index, const std::string& text) {
  board_.reveal(row, index, text);
}

void MyPlayScene::unblockUserActionsStep() {
  // The count falls after a defeat too, but with no lives left the release event is withheld.
  if (--blockCounter_ == 0 && lives_ >= 1) runEvent("onUnblockUserActions");
}

// The debt is lowered before `updateCoins`, which does nothing once the round is over, so the loop
// in `payAwardsDue` ends either way. A delayed step that comes after such a payment finds nothing
// due and returns.
void MyPlayScene::awardLetterScore() {
  if (awardsDue_ == 0) return;
  --awardsDue_;
  updateCoins(kPointsPerHit);
}

void MyPlayScene::deferredVictory() { victory(); }

void MyPlayScene::after(float seconds, std::function<void()> step) {
  runAction(platform::actions::after(seconds, std::move(step)));
}

}  // namespace scarecrow
