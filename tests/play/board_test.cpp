/*
 * Plays rounds on a test engine and checks what the board then holds: where words and tiles stand,
 * which characters show, which tile is marked and how many lives are left. A Round is opened with
 * a category and four words, moved on by advancing time or tapping keys, and then read back as
 * strings or scene nodes. Time has to be advanced before the effect of a tap or a timed reveal is
 * read. Words are looked up by their text, so the expectations don't depend on the row in which a
 * word lands.
 */
#include <gmock/gmock.h>

#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "platform/scene/sprite.h"
#include "platform/storage/settings.h"
#include "play/round.h"

namespace scarecrow {
namespace {

using testing_support::kFood;
using testing_support::Round;

constexpr int kMovies = 7;

struct Layout {
  const char* name;
  std::vector<std::u32string> words;
  // Columns left free before the first letter, the same for all four words.
  int leadingOffset;
  // By word, before the hyphens show: in the outer rows and in the inner ones.
  std::vector<std::pair<std::string, std::string>> tiles;
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class BoardLayout : public testing::TestWithParam<Layout> {};

// The longest word stands centred and all start in the same column; the corners round off as far as the
// words leave room.
TEST_P(BoardLayout, CentresTheLongestWordAndRoundsOffTheCorners) {
  const Layout& layout = GetParam();
  Round round;
  round.open(kFood, layout.words);
  EXPECT_EQ(round.play().board().leadingOffset(), layout.leadingOffset);

  for (std::size_t word = 0; word < layout.words.size(); ++word) {
    // Counts from 1, like the node names l1 to l4, while the board's tileOf() counts rows from 0.
    // The row decides which half of the expected pair applies, since rows 1 and 4 may lose more
    // tiles at their ends than rows 2 and 3.
    const int row = round.rowOf(layout.words[word]);
    const bool outer = row == 1 || row == 4;
    EXPECT_EQ(round.tiles(row), outer ? layout.tiles[word].first : layout.tiles[word].second)
        << "row " << row;

    Node* const line = round.play().getChildByPath("header/frame/l" + intToStr(row));
    // The icon hangs off the tile just before the first letter: with an offset of 5 the words
    // start at t6 and the icon is placed from t5. With an offset of 0 there is no such tile, so t1
    // is used with a larger shift to the left.
    const Vec2 icon =
        layout.leadingOffset > 0
            ? line->getChildByName("t" + intToStr(layout.leadingOffset))->position() + Vec2(-10, -9)
            : line->getChildByName("t1")->position() + Vec2(-50, -9);
    EXPECT_EQ(line->getChildByName("icon")->position(), icon);
  }
  EXPECT_THAT(round.game.warnings(), testing::IsEmpty());
}

// Each row is 15 columns: '_' is a character still hidden, '#' a tile without one, including the
// space in a phrase, and '.' a corner left out. The longest word sets the offset: 12 characters
// leave 3 columns, 1 before and 2 after; 5 leave 10, split 5 and 5; 15 leave none, so no corner
// can go.
INSTANTIATE_TEST_SUITE_P(Board, BoardLayout,
                         testing::Values(Layout{"SmallestGapOfThree",
                                                {U"fromage", U"biscuit salé", U"cassoulet", U"crêpe"},
                                                1,
                                                {{"._______######.", "._______######."},
                                                 {"._______#____#.", "._______#____#."},
                                                 {"._________####.", "._________####."},
                                                 {"._____########.", "._____########."}}},
                                         Layout{"FourOfFive",
                                                {U"glace", U"olive", U"soupe", U"tarte"},
                                                5,
                                                {{"..###_____###..", ".####_____####."},
                                                 {"..###_____###..", ".####_____####."},
                                                 {"..###_____###..", ".####_____####."},
                                                 {"..###_____###..", ".####_____####."}}},
                                         Layout{"FifteenCharacters",
                                                {U"croque-monsieur", U"crêpe", U"gâteau", U"biscuit salé"},
                                                0,
                                                {{"_______________", "_______________"},
                                                 {"_____##########", "_____##########"},
                                                 {"______#########", "______#########"},
                                                 {"_______#____###", "_______#____###"}}}),
                         [](const testing::TestParamInfo<Layout>& param) { return param.param.name; });

TEST(Board, GivesAwayHyphensAndApostrophesAfterTwoSecondsAndCountsOnlyLetters) {
  Round round;
  round.open(kMovies, {U"l'amant double", U"la vie d'adèle", U"la haine", U"la môme"});
  // Spaces and apostrophes don't count as letters: "l'amant double" has 14 characters but 12
  // letters. The total length below counts all 14.
  EXPECT_EQ(round.play().lettersTotal(), 12 + 11 + 7 + 6);
  EXPECT_EQ(round.play().lettersRemaining(), round.play().lettersTotal());
  EXPECT_EQ(round.play().board().totalLength(), 14 + 14 + 8 + 7);

  // The two times lie just either side of two seconds. Before it the apostrophe looks like any
  // hidden letter, while the space already shows.
  round.advanceToRoundTime(1.95f);
  EXPECT_EQ(round.shownWord(U"l'amant double"), "_______ ______");
  round.advanceToRoundTime(2.05f);
  EXPECT_EQ(round.shownWord(U"l'amant double"), "_'_____ ______");
  EXPECT_EQ(round.shownWord(U"la vie d'adèle"), "__ ___ _'_____");
  EXPECT_EQ(round.shownWord(U"la môme"), "__ ____");
}

TEST(Board, AnAccentedLetterIsRevealedByItsPlainKey) {
  Round round;
  round.open(kFood, {U"croque-monsieur", U"crêpe", U"gâteau", U"biscuit salé"});
  // Both keys occur in the words. By the time read below, the hyphen of "croque-monsieur" shows
  // too, though no key was tapped for it.
  round.tapKeys("EA");
  round.advanceTo(2);
  EXPECT_EQ(round.shownWord(U"crêpe"), "__Ê_E");
  EXPECT_EQ(round.shownWord(U"gâteau"), "_Â_EA_");
  EXPECT_EQ(round.shownWord(U"biscuit salé"), "_______ _A_É");
  EXPECT_EQ(round.shownWord(U"croque-monsieur"), "_____E-_____E__");

  // Above everything that the screen draws in its own order.
  const Node* const letter =
      round.play().board().tileOf(round.rowOf(U"crêpe") - 1, 2)->getChildByName("labelFromAbc");
  EXPECT_EQ(letter->globalZOrder(), 11);
  EXPECT_EQ(letter->localZOrder(), 11);
  EXPECT_EQ(letter->position(), Vec2(17, 24));
  EXPECT_EQ(letter->scale(), Vec2(0.65f));
}

TEST(Board, MarksTheFirstTileThatStillHidesALetter) {
  Round round;
  round.open(kFood, {U"glace", U"olive", U"soupe", U"tarte"});
  const auto looksOf = [](const Node& tile) { return dynamic_cast<const platform::Sprite&>(tile).frame(); };
  const auto frame = [](const char* look) {
    return ImageManager::shared()->spriteFrame(std::string("play-images::tile-") + look + ".png");
  };
  // The column counts from the word's first letter, not from the board's edge: these words start
  // at offset 5, yet column 0 is the tile that gets marked.
  platform::Sprite* const first = round.play().board().tileOf(0, 0);
  ASSERT_TRUE(round.play().highlightTile());
  EXPECT_EQ(looksOf(*first), frame("active"));
  round.play().clearAllHighlightedTiles();
  EXPECT_EQ(looksOf(*first), frame("normal"));

  // A defeat shows every letter.
  round.tapKeys("ZYXWK");
  round.advanceTo(3);
  EXPECT_FALSE(round.play().highlightTile());
}

// Lives lost in earlier rounds show from the start, as empty hearts and as crows on their perches.
class StoredLives : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StoredLives, StartTheRound) {
  const auto [stored, lives] = GetParam();
  Round round;
  round.choose(kFood, {U"fromage", U"crêpe", U"gâteau", U"olive"});
  // Has to be stored before the round opens, because the hearts and crows are read straight
  // afterwards with no play in between.
  platform::Settings::get().setInt("lifes", stored);
  round.open();
  EXPECT_EQ(round.heartsShown(), lives);
  int crows = 0;
  for (int perch = 1; perch <= 5; ++perch) {
    if (round.play().getChildByPath("crows/perch" + intToStr(perch) + "/bird")->isShown()) ++crows;
  }
  // Each lost life puts one crow on a perch: 3 lives left means 2 crows, and a stored 0 or -1
  // gives 5 lives and none.
  EXPECT_EQ(crows, 5 - lives);
}

// None left, or a damaged setting, gives all five.
INSTANTIATE_TEST_SUITE_P(Board, StoredLives,
                         testing::Values(std::pair(5, 5), std::pair(3, 3), std::pair(1, 1), std::pair(0, 5),
                                         std::pair(-1, 5)));

}  // namespace
}  // namespace scarecrow
