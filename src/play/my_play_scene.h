#pragma once

#include "framework/loader/node_ext.h"
#include "platform/scene/layer.h"
#include "platform/scene/menu_item.h"
#include "play/board.h"
#include "play/saved_game.h"

namespace scarecrow {

// The rules of one round: the keys that reveal letters, the score, the lives, and the two ways it ends.
// How each moment looks is left to the events of its scene file.
class MyPlayScene : public platform::Layer, public NodeExt {
 public:
  using WordsTiles = Board::WordsTiles;

  // The selection of the newest round, from which `restart` builds the next.
  static inline std::string categoriesList;

  // Draws a category from the selection, such as "1,3,4,", and four words from that, and starts the round.
  virtual bool init(const std::string& selection);
  void configureGame(Board::RoundWords words);

  const Board& board() const { return board_; }
  int lettersRemaining() const { return lettersRemaining_; }
  int lettersTotal() const { return lettersTotal_; }
  bool isGameOver() const { return gameOver_; }

  Callback get_callback_by_description(const std::string& name) override;
  void onKeyReleased(platform::Key key) override;
  // Points won by keys whose letters are still showing are paid on the way out, whichever way it is.
  void onExit() override;

  // The key's name is its letter.
  void chooseLetter(platform::MenuItem& key);
  // False for a miss, and once the round is over.
  virtual bool revealChosenLetter(const std::string& letter);
  void revealLetterFromAbc(int row, int index, const std::string& text, float delay);

  // Blocks overlap, and keys are ignored until the last has run out.
  void blockUserActions(float seconds);
  bool isUserActionsBlocked() const { return blockCounter_ > 0; }

  void updateCoins(int points);
  void loseLife();

  void victory();
  void defeat();
  // Fades to a new round, which takes the score and the lives as they are stored.
  static void restart();

  // Marks the first tile that still hides its letter; false when there is none.
  bool highlightTile();
  void clearAllHighlightedTiles();

 private:
  using NodeExt::init;

  Board::RoundWords drawWords() const;
  void initTiles();

  void playBackCallback();
  void letterKeyCallback(Node& sender);
  void rewardHit(float secondsOfReveals);
  void payAwardsDue();
  void showEveryLetter();
  void announceEnd(bool won, int stars);

  // The steps that `after` defers.
  void showRevealedLetter(int row, int index, const std::string& text);
  void unblockUserActionsStep();
  void awardLetterScore();
  void deferredVictory();

  // The step is an action of this layer: it waits while the layer is off stage, and dies with it.
  void after(float seconds, std::function<void()> step);

  Board board_{*this};
  int categoryId_ = 0;
  int lettersRemaining_ = 0;
  int lettersTotal_ = 0;
  IntrusivePtr<platform::Sprite> highlightedTile_;

  int lives_ = saved_game::lives();
  int misses_ = 0;
  int score_ = saved_game::score();
  int awardsDue_ = 0;

  int blockCounter_ = 0;
  bool gameOver_ = false;
};

}  // namespace scarecrow
