#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/app_play_scene.h"
#include "play/victory_popup.h"
#include "support/game_driver.h"

namespace testing_support {

inline constexpr int kFood = 1;
// Foods of France. Letters: E 4, L 2, A 2, O 2, T 2, and G, C, I, V, S, U, P, R once; 20 in all.
inline const std::vector<std::u32string> kShortWords = {U"glace", U"olive", U"soupe", U"tarte"};

// A round of four chosen words, opened from the category screen as its play button would, and played by
// tapping the keys of the shipped play screen.
class Round {
 public:
  static constexpr float kFrame = TestEngine::kFrameSeconds;

  // In French, whose lists have accents, spaces, hyphens and apostrophes.
  explicit Round(GameDriver::Launch launch = {.locale = {"fr", "FR"}});

  // Comes to the category screen, and makes the next round deal these words of the category, in an order
  // of their own. The stored lives and score can be set before `open`.
  void choose(int category, const std::vector<std::u32string>& words);
  // Opens the round and waits until its screen has faded in.
  void open();
  void open(int category, const std::vector<std::u32string>& words);

  scarecrow::AppPlayScene& play() const;
  bool isPlaying() const;

  // Board rows are numbered from 1, from the top.
  int rowOf(std::u32string_view word) const;
  // The word's tiles: the letters shown, "_" for one still hidden, " " for a space.
  std::string shownRow(int row) const;
  std::string shownWord(std::u32string_view word) const { return shownRow(rowOf(word)); }
  // All 15 tiles: "." hidden from view, "#" unused, "_" hiding a letter, or the letter shown.
  std::string tiles(int row) const;

  // Taps a key and lets one frame pass, as a finger does.
  void tapKey(char letter);
  // Each key after the last one's reveals are over.
  void tapKeys(std::string_view letters);
  // Lets time pass until so long after the last key press.
  void advanceTo(float secondsAfterPress);
  // Lets time pass until so long after the round came on stage.
  void advanceToRoundTime(float seconds);
  platform::MenuItem& key(char letter) const;

  // What the status bar shows.
  std::string scoreShown() const;
  int heartsShown() const;

  // The popup that ends the round; null while there is none.
  scarecrow::VictoryPopup* popup() const;
  std::string popupScore() const;

  GameDriver game;

 private:
  std::string selection_;
  float sincePress_ = 0;
  float onStage_ = 0;
};

}  // namespace testing_support
