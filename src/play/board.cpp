/*
 * Places the words of a round on the screen's grid of tiles and writes letters on them as they are
 * found. `setWords` comes first, because it works out the one leading offset that turns an index
 * within a word into a column, for laying out as well as for revealing. Tiles are looked up by
 * path at each use, and a missing one is skipped. Whether a tile is revealed is not stored here
 * but read from the label that `reveal` hangs on it.
 */
#include "play/board.h"

#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "framework/util/node_lookup.h"
#include "platform/actions/easing.h"
#include "platform/actions/groups.h"
#include "platform/actions/tweens.h"
#include "platform/scene/label.h"

namespace scarecrow {
namespace {

using platform::Sprite;

constexpr Vec2 kIconFromLeadingTile{-10, -9};
constexpr Vec2 kIconFromFirstLetter{-50, -9};

constexpr const char* kLetterName = "labelFromAbc";
constexpr Vec2 kLetterPosition{17, 24};
constexpr float kLetterScale = 0.65f;
constexpr int kLetterZOrder = 11;

constexpr float kPopScale = 1.4f;
constexpr float kPopOutSeconds = 0.15f;
constexpr float kPopBackSeconds = 0.3f;

std::string rowPath(int row) { return "header/frame/l" + intToStr(row + 1); }

ActionPtr pop() {
  using namespace platform::actions;
  return ease(sequence({scaleTo(kPopOutSeconds, Vec2(kPopScale)), scaleTo(kPopBackSeconds, Vec2(1))}),
              Easing::kInOut, sineCurve);
}

}  // namespace

void Board::setWords(RoundWords words) {
  roundWords_ = std::move(words);
  // The longest word decides. At a length of 10 it leaves a gap of 5, so the words start in column
  // 2; a length of 15 or more gives 0. With no words the gap stays 15 and the offset is 7.
  int smallestGap = tilesPerRow;
  for (const auto& [row, word] : roundWords_) smallestGap = std::min(smallestGap, tilesPerRow - word.length);
  leadingOffset_ = std::max(smallestGap, 0) / 2;
}

int Board::letterCount() const {
  int count = 0;
  for (const auto& [row, word] : roundWords_) count += word.letters;
  return count;
}

int Board::totalLength() const {
  int length = 0;
  for (const auto& [row, word] : roundWords_) length += word.length;
  return length;
}

std::vector<Board::Cell> Board::cells() const {
  std::vector<Cell> cells;
  for (const auto& [row, word] : roundWords_) {
    for (int index = 0; index < word.length; ++index) {
      Words::LetterPair letter = Words::getLetterMapOnIndex(word.word, index);
      if (letter.base != " ") cells.push_back({row, index, std::move(letter)});
    }
  }
  return cells;
}

void Board::layOut() {
  for (int row = 0; row < kRows; ++row) {
    if (!expectNode(screen_, rowPath(row))) continue;
    // `operator[]` adds an empty word for a row that has none, and its tiles are then greyed out
    // or hidden like others outside a word.
    layOutRow(row, roundWords_[row].word);
    placeIcon(row);
  }
}

Sprite* Board::tileOf(int row, int index) const { return tileAt(row, leadingOffset_ + index); }

void Board::reveal(int row, int index, const std::string& text) const {
  Sprite* const tile = tileOf(row, index);
  if (!tile) return;

  if (const auto letter =
          platform::Label::create("fonts/vorantelfont" + getResolutionSuffix() + ".fnt", text)) {
    letter->setScale(kLetterScale);
    letter->setPosition(kLetterPosition);
    letter->setGlobalZOrder(kLetterZOrder);
    // `isRevealed` looks for a child of this name, so both have to use the same one.
    tile->addChild(letter, kLetterZOrder, kLetterName);
  }
  tile->runAction(pop());
}

bool Board::isRevealed(const Node& tile) { return tile.getChildByName(kLetterName) != nullptr; }

void Board::dress(Sprite& tile, const std::string& look) {
  tile.setFrame(ImageManager::shared()->spriteFrame("play-images::tile-" + look + ".png"));
}

void Board::layOutRow(int row, const std::u32string& word) {
  WordsTiles& span = wordsTiles_[row + 1] = {};
  for (int column = 0; column < tilesPerRow; ++column) {
    Sprite* const tile = tileAt(row, column);
    if (!tile) continue;

    const int index = column - leadingOffset_;
    if (index >= 0 && index < std::ssize(word)) {
      // A space is greyed out but still counts as part of the word's span.
      if (word[static_cast<std::size_t>(index)] == U' ') dress(*tile, "disabled");
      if (index == 0) span.firstLetterTile = tile->position();
      span.lastLetterTile = tile->position();
    } else if (roundsOffCorner(row, column)) {
      tile->setVisible(false);
    } else {
      dress(*tile, "disabled");
    }
  }
}

void Board::placeIcon(int row) const {
  Node* const icon = expectNode(screen_, rowPath(row) + "/icon");
  // The icon goes beside the tile before the word or, when words start in column 0, further to the
  // left of the first letter.
  const Sprite* const tile = tileAt(row, std::max(leadingOffset_ - 1, 0));
  if (!icon || !tile) return;
  icon->setPosition(tile->position() + (leadingOffset_ > 0 ? kIconFromLeadingTile : kIconFromFirstLetter));
}

// The outer rows lose two tiles at each end and the inner rows one, as far as the words leave room.
bool Board::roundsOffCorner(int row, int column) const {
  // An offset of 1 caps the cut, so an outer row then loses just columns 0 and 14, and an offset
  // of 0 keeps every corner.
  const int cut = row == 0 || row == kRows - 1 ? 2 : 1;
  return std::min(column, tilesPerRow - 1 - column) < std::min(cut, leadingOffset_);
}

Sprite* Board::tileAt(int row, int column) const {
  if (!expectNode(screen_, rowPath(row))) return nullptr;
  return expectNode<Sprite>(screen_, rowPath(row) + "/t" + intToStr(column + 1));
}

}  // namespace scarecrow
