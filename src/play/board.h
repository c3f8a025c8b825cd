#pragma once

#include <map>
#include <vector>

#include "framework/core/vocabulary.h"
#include "platform/scene/sprite.h"
#include "words/words.h"

namespace scarecrow {

// Four words on the four rows of tiles that the play screen's scene file provides. All start in the same
// column, chosen so that the longest is centred.
class Board {
 public:
  static constexpr int kRows = 4;
  static constexpr int tilesPerRow = 15;

  // By row, from 0.
  using RoundWords = std::map<int, Words::WordStruct>;

  // A character of a word, other than a space.
  struct Cell {
    int row;
    int index;  // Within the word.
    Words::LetterPair letter;

    // Hyphens and apostrophes are given away.
    bool isToGuess() const { return letter.base != "-" && letter.base != "'"; }
  };

  // The positions, in its row, of the first and the last tile of a word.
  struct WordsTiles {
    Vec2 firstLetterTile{0, 0};
    Vec2 lastLetterTile{0, 0};
  };

  explicit Board(Node& screen) : screen_(screen) {}

  void setWords(RoundWords words);
  const RoundWords& words() const { return roundWords_; }
  int letterCount() const;
  int totalLength() const;
  int leadingOffset() const { return leadingOffset_; }

  // Row by row, from the left.
  std::vector<Cell> cells() const;

  // Greys out the tiles that hold nothing, and hides those that round off the corners.
  void layOut();
  // By row, from 1.
  const std::map<int, WordsTiles>& wordsTiles() const { return wordsTiles_; }

  // Null when the scene file lacks it.
  platform::Sprite* tileOf(int row, int index) const;

  // Writes the text on a tile, which pops.
  void reveal(int row, int index, const std::string& text) const;
  static bool isRevealed(const Node& tile);

  // `look` is "normal", "active" or "disabled".
  static void dress(platform::Sprite& tile, const std::string& look);

 private:
  void layOutRow(int row, const std::u32string& word);
  void placeIcon(int row) const;
  bool roundsOffCorner(int row, int column) const;
  platform::Sprite* tileAt(int row, int column) const;

  Node& screen_;
  RoundWords roundWords_;
  int leadingOffset_ = 0;
  std::map<int, WordsTiles> wordsTiles_;
};

}  // namespace scarecrow
