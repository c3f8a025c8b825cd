/*
 * Drives the game through rounds on behalf of the tests: choose() settles which words will be
 * dealt, open() puts the round on stage, and the key methods press and wait. Two clocks are kept,
 * onStage_ from the round's appearance and sincePress_ from the latest key press, so a test can
 * ask for a moment by either. The scene is looked up afresh on each call, so one object serves
 * several rounds in turn.
 */
#include "play/round.h"

#include <gtest/gtest.h>

#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "platform/app/stage.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "screens/categories_scene.h"
#include "words/words.h"

namespace testing_support {
namespace {

using platform::Node;
using scarecrow::AppPlayScene;
using scarecrow::Words;

constexpr float kFadeSeconds = 1.0f;

bool isUnused(const platform::Sprite& tile) {
  return tile.frame() == scarecrow::ImageManager::shared()->spriteFrame("play-images::tile-disabled.png");
}

}  // namespace

Round::Round(GameDriver::Launch launch) : game(std::move(launch)) {}

void Round::choose(int category, const std::vector<std::u32string>& words) {
  if (!game.sceneAs<scarecrow::CategoriesScene>()) {
    game.launchToHome();
    game.tap("practice");
    ASSERT_TRUE(game.advanceUntil(
        [&] { return game.sceneAs<scarecrow::CategoriesScene>() && !game.isChangingScene(); }));
  }

  // Finds each word's id by trying 0, 1, 2 and so on; an empty word marks the end of the category.
  // Ids 3 and 7 are saved as "3,7,", and reload() has to follow the save so that the running game
  // takes up the new list.
  std::string ids;
  for (const std::u32string& word : words) {
    int id = 0;
    while (!Words::shared()->getEspecificWordForTest(category, id).word.empty() &&
           Words::shared()->getEspecificWordForTest(category, id).word != word) {
      ++id;
    }
    ASSERT_FALSE(Words::shared()->getEspecificWordForTest(category, id).word.empty())
        << "category " << category << " has no such word";
    ids += scarecrow::intToStr(id) + ",";
  }
  Words::save("notAnsweredWordsIndexes" + scarecrow::intToStr(category), ids);
  Words::shared()->reload();
  selection_ = scarecrow::intToStr(category) + ",";
}

void Round::open() {
  platform::Stage::get().push(AppPlayScene::createScene(selection_), kFadeSeconds);
  onStage_ = 0;
  ASSERT_TRUE(game.advanceUntil([&] {
    if (isPlaying()) onStage_ += kFrame;
    return isPlaying() && !game.isChangingScene();
  }));
  // The count above adds a frame for each check that finds the round, but the first sighting is
  // moment zero: 3 sightings span 2 frames.
  onStage_ -= kFrame;
}

void Round::advanceToRoundTime(float seconds) {
  game.advance(seconds - onStage_);
  onStage_ = seconds;
}

void Round::open(int category, const std::vector<std::u32string>& words) {
  choose(category, words);
  open();
}

AppPlayScene& Round::play() const {
  auto* const layer = game.findOf<AppPlayScene>();
  if (!layer) throw std::logic_error("no round is shown");
  return *layer;
}

bool Round::isPlaying() const { return game.findOf<AppPlayScene>() != nullptr; }

// The board counts its rows from 0, the scene's nodes and these helpers from 1.
int Round::rowOf(std::u32string_view word) const {
  for (const auto& [row, dealt] : play().board().words()) {
    if (dealt.word == word) return row + 1;
  }
  ADD_FAILURE() << "the word is not on the board";
  return 1;
}

std::string Round::shownRow(int row) const {
  const std::string all = tiles(row);
  const Words::WordStruct& word = play().board().words().at(row - 1);
  std::string shown;
  for (int index = 0; index < word.length; ++index) {
    auto* const tile = play().board().tileOf(row - 1, index);
    if (const auto* letter = dynamic_cast<platform::Label*>(tile->getChildByName("labelFromAbc"))) {
      shown += letter->text();
    } else {
      shown += isUnused(*tile) ? " " : "_";
    }
  }
  return shown;
}

// Gives one character for each of the 15 columns: "." for an invisible tile, "#" for a visible
// unused one, "_" for a letter still hidden, otherwise the letter shown.
std::string Round::tiles(int row) const {
  Node* const line = play().getChildByPath("header/frame/l" + scarecrow::intToStr(row));
  std::string shown;
  for (int column = 1; column <= 15; ++column) {
    auto* const tile =
        dynamic_cast<platform::Sprite*>(line->getChildByName("t" + scarecrow::intToStr(column)));
    if (!tile->isVisible()) {
      shown += ".";
    } else if (const auto* letter = dynamic_cast<platform::Label*>(tile->getChildByName("labelFromAbc"))) {
      shown += letter->text();
    } else {
      shown += isUnused(*tile) ? "#" : "_";
    }
  }
  return shown;
}

// A tap is counted as two frames of stage time, one of which falls after the press.
void Round::tapKey(char letter) {
  game.tap(key(letter));
  sincePress_ = kFrame;
  onStage_ += 2 * kFrame;
}

// Takes a moment, not a duration: advanceTo(5) after advanceTo(1.1f) runs 3.9 s. Moments must
// therefore not go backwards between two presses.
void Round::advanceTo(float secondsAfterPress) {
  onStage_ += secondsAfterPress - sincePress_;
  game.advance(secondsAfterPress - sincePress_);
  sincePress_ = secondsAfterPress;
}

// After each key, time moves frame by frame until input is free, the round is gone or 5 s have
// passed, so a block that never ends cannot hang the test.
void Round::tapKeys(std::string_view letters) {
  for (const char letter : letters) {
    tapKey(letter);
    while (isPlaying() && play().isUserActionsBlocked() && sincePress_ < 5) advanceTo(sincePress_ + kFrame);
  }
}

platform::MenuItem& Round::key(char letter) const {
  auto* const found = dynamic_cast<platform::MenuItem*>(play().getChildByPath(std::string("keys/") + letter));
  if (!found) throw std::logic_error("no such key");
  return *found;
}

std::string Round::scoreShown() const {
  return dynamic_cast<platform::Label&>(*play().getChildByPath("header/coins/coins")).text();
}

int Round::heartsShown() const {
  int full = 0;
  for (int heart = 1; heart <= 5; ++heart) {
    if (play().getChildByPath("header/hearts/h" + scarecrow::intToStr(heart) + "/fill")->isShown()) ++full;
  }
  return full;
}

scarecrow::VictoryPopup* Round::popup() const { return game.findOf<scarecrow::VictoryPopup>(); }

std::string Round::popupScore() const {
  return dynamic_cast<platform::Label&>(*popup()->getChildByPath("score/value")).text();
}

}  // namespace testing_support
