#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <filesystem>

#include "framework/text/converters.h"
#include "platform/scene/label.h"
#include "platform/storage/settings.h"
#include "play/round.h"

namespace scarecrow {
namespace {

using testing_support::kFood;
using testing_support::kShortWords;
using testing_support::Round;

constexpr float kFrame = Round::kFrame;

// Letters: C 3, R 3, O 2, Q 1, U 4, E 6, M 1, N 1, S 3, I 3, P 1, G 1, A 3, T 2, B 1, L 1; 36 in all.
const std::vector<std::u32string> kBoard = {U"croque-monsieur", U"crêpe", U"gâteau", U"biscuit salé"};

int revealedTiles(const Round& round) {
  int revealed = 0;
  for (const Board::Cell& cell : round.play().board().cells()) {
    if (cell.isToGuess() && Board::isRevealed(*round.play().board().tileOf(cell.row, cell.index))) ++revealed;
  }
  return revealed;
}

int stored(std::string_view key) { return platform::Settings::get().getInt(key, -100); }

std::string prizeShown(const Round& round) {
  return dynamic_cast<platform::Label&>(*round.play().getChildByPath("header/coins/prize")).text();
}

class Reveal : public testing::TestWithParam<std::pair<char, int>> {};

// The tiles of a letter show one after the other, 0.2 s apart; input is free and the points come once the
// last has shown.
TEST_P(Reveal, TakesItsTimeAndBlocksTheKeysMeanwhile) {
  const auto [letter, tiles] = GetParam();
  Round round;
  round.open(kFood, kBoard);
  round.tapKey(letter);
  EXPECT_FALSE(round.key(letter).isEnabled());
  EXPECT_EQ(round.key(letter).opacity(), 50);
  EXPECT_EQ(prizeShown(round), "+100");
  EXPECT_EQ(round.play().lettersRemaining(), 36 - tiles);

  for (int shown = 0; shown < tiles; ++shown) {
    const float at = 0.25f + 0.2f * static_cast<float>(shown);
    round.advanceTo(at - 1.5f * kFrame);
    EXPECT_EQ(revealedTiles(round), shown);
    round.advanceTo(at + 1.5f * kFrame);
    EXPECT_EQ(revealedTiles(round), shown + 1);
  }

  const float free = 0.25f + 0.2f * static_cast<float>(tiles);
  round.advanceTo(free - 1.5f * kFrame);
  EXPECT_TRUE(round.play().isUserActionsBlocked());
  EXPECT_EQ(prizeShown(round), "+100");
  EXPECT_EQ(stored("score"), 0);
  round.advanceTo(free + 1.5f * kFrame);
  EXPECT_FALSE(round.play().isUserActionsBlocked());
  EXPECT_EQ(prizeShown(round), "");
  EXPECT_EQ(stored("score"), 100);
  round.advanceTo(free + 1 + 1.5f * kFrame);
  EXPECT_EQ(round.scoreShown(), "100");
}

INSTANTIATE_TEST_SUITE_P(Letters, Reveal,
                         testing::Values(std::pair('Q', 1), std::pair('O', 2), std::pair('C', 3),
                                         std::pair('U', 4), std::pair('E', 6)));

TEST(Letters, AMissCostsALifeAndBlocksTheKeysForTwoSeconds) {
  Round round;
  round.open(kFood, kBoard);
  round.tapKey('Z');
  EXPECT_FALSE(round.key('Z').isEnabled());
  EXPECT_EQ(stored("lifes"), 4);
  EXPECT_EQ(stored("score"), 0);

  round.advanceTo(1);
  EXPECT_EQ(round.heartsShown(), 4);
  EXPECT_TRUE(round.play().getChildByPath("crows/perch5/bird")->isShown());
  EXPECT_LT(round.play().getChildByPath("keys")->color().red, 255);

  // Keys pressed while blocked are ignored entirely.
  round.advanceTo(1.9f);
  EXPECT_TRUE(round.play().isUserActionsBlocked());
  round.game.tap(round.key('Q'));
  EXPECT_TRUE(round.key('Q').isEnabled());
  EXPECT_EQ(round.play().lettersRemaining(), 36);
  round.advanceTo(2.3f);
  EXPECT_FALSE(round.play().isUserActionsBlocked());
  EXPECT_EQ(round.play().getChildByPath("keys")->color().red, 255);

  round.tapKeys("YXWK");
  EXPECT_EQ(stored("lifes"), 0);
  EXPECT_EQ(round.heartsShown(), 0);
  EXPECT_TRUE(round.play().isGameOver());
}

// Whatever blocks the keys, they look at rest for as long as it lasts, and then live again; a used key keeps
// its own dimmed look throughout.
TEST(Letters, TheKeysLookAtRestWhileEveryBlockLasts) {
  Round round;
  round.open(kFood, kBoard);
  const auto keysLook = [&] { return round.play().getChildByPath("keys")->color(); };
  const platform::Color live = keysLook();

  // Too short to be seen, and it must not leave the keys shaded.
  round.play().blockUserActions(0);
  round.game.advance(3 * kFrame);
  EXPECT_EQ(keysLook(), live);
  round.game.advance(0.5f);
  EXPECT_EQ(keysLook(), live);

  // A hit on one tile keeps them 0.45 s.
  round.tapKey('Q');
  round.advanceTo(0.4f);
  const platform::Color resting = keysLook();
  EXPECT_LT(resting.red, live.red);
  EXPECT_LT(resting.blue, live.blue);
  round.advanceTo(0.7f);
  EXPECT_EQ(keysLook(), live);

  // A hit on four tiles keeps them 1.05 s. A miss pressed just as they come back takes over from the light
  // at once, keeps them 2 s in the same look, and gives way to the light again.
  round.tapKey('U');
  round.advanceTo(1.05f + 2 * kFrame);
  ASSERT_FALSE(round.play().isUserActionsBlocked());
  round.tapKey('Z');
  round.advanceTo(1.9f);
  EXPECT_EQ(keysLook(), resting);
  round.advanceTo(2.3f);
  EXPECT_EQ(keysLook(), live);

  for (const char used : {'Q', 'U', 'Z'}) {
    EXPECT_FALSE(round.key(used).isEnabled()) << used;
    EXPECT_EQ(round.key(used).opacity(), 50) << used;
  }
}

// Points already on their way count: the newest count's end value is what the label is worth.
TEST(Letters, HitsInQuickSuccessionEachAddAHundred) {
  Round round;
  round.open(kFood, kBoard);
  int expected = 0;
  for (const char letter : std::string("QNMP")) {
    round.tapKey(letter);
    round.advanceTo(0.45f + 1.5f * kFrame);
    expected += 100;
    EXPECT_EQ(stored("score"), expected) << letter;
    EXPECT_LT(strToInt(round.scoreShown()), expected);
  }
  round.advanceTo(2);
  EXPECT_EQ(round.scoreShown(), "400");
}

TEST(Letters, TheStoredScoreCountsUpAndABetterOneIsKeptAsTheBest) {
  Round round;
  round.choose(kFood, kBoard);
  platform::Settings::get().setInt("score", 250);
  platform::Settings::get().setInt("highScore", 300);
  round.open();
  round.advanceToRoundTime(1.1f);
  EXPECT_EQ(round.scoreShown(), "250");

  round.tapKeys("Q");
  EXPECT_EQ(stored("highScore"), 350);
  round.tapKeys("N");
  EXPECT_EQ(stored("score"), 450);
  EXPECT_EQ(stored("highScore"), 450);
}

// With two copies of the game open, a round never stores its best over a better one that the other
// copy has stored meanwhile.
TEST(Letters, TheBestScoreIsComparedWithTheStoredOneAsItIsNow) {
  Round round;
  round.open(kFood, kBoard);
  round.tapKeys("Q");
  EXPECT_EQ(stored("highScore"), 100);

  platform::SettingsFile(round.game.settingsFile()).write("highScore", std::int64_t{300});
  for (const auto& [letter, best] : {std::pair('N', 300), std::pair('M', 300), std::pair('P', 400)}) {
    round.tapKeys(std::string(1, letter));
    EXPECT_EQ(stored("highScore"), best) << letter;
  }
  EXPECT_EQ(stored("score"), 400);
}

// The score stops at the largest int, on the label, in the settings and on the popup.
TEST(Letters, AScoreNearTheLimitStopsThere) {
  Round round;
  round.choose(kFood, kBoard);
  platform::Settings::get().setInt("score", INT_MAX - 50);
  round.open();
  round.tapKeys("CROQUEMNSIPGATBL");
  round.advanceTo(1.2f);
  EXPECT_EQ(stored("score"), INT_MAX);
  EXPECT_EQ(stored("highScore"), INT_MAX);
  EXPECT_EQ(round.scoreShown(), intToStr(INT_MAX));
  ASSERT_NE(round.popup(), nullptr);
  round.game.advance(2);
  EXPECT_EQ(round.popupScore(), intToStr(INT_MAX));
}

// Pieces come with every tenth of the letters found, several at once when a key crosses several tenths.
TEST(Letters, TheScarecrowGainsAPieceForEveryTenthFound) {
  const std::vector<std::pair<char, std::vector<std::string>>> keys = {
      {'E', {"crossbar", "trousers"}},
      {'L', {"shirt"}},
      {'A', {"hands"}},
      {'Z', {}},
      {'O', {"head"}},
      {'T', {"face"}},
      {'G', {}},
      {'C', {"scarf"}},
      {'I', {}},
      {'V', {"hat"}},
      {'S', {}},
      {'U', {"sunflower"}},
      {'P', {}},
  };
  Round round;
  round.open(kFood, kShortWords);
  const auto piecesShown = [&] {
    std::vector<std::string> shown;
    for (const char* piece :
         {"crossbar", "trousers", "shirt", "hands", "head", "face", "scarf", "hat", "sunflower"}) {
      if (round.play().getChildByPath(std::string("scarecrow/figure/") + piece)->isShown())
        shown.emplace_back(piece);
    }
    return shown;
  };

  std::vector<std::string> expected;
  for (const auto& [letter, pieces] : keys) {
    round.tapKey(letter);
    round.advanceTo(2.1f);
    expected.insert(expected.end(), pieces.begin(), pieces.end());
    EXPECT_THAT(piecesShown(), testing::UnorderedElementsAreArray(expected)) << letter;
  }
}

// The winning key's points are in the score before the popup shows it, although its last tiles are
// still being revealed when the victory comes.
TEST(Letters, TheLastLetterOnSixTilesIsPaidBeforeTheVictory) {
  Round round;
  round.open(kFood, kBoard);
  round.tapKeys("CROQUMNSIPGATBL");
  round.tapKey('E');
  round.advanceTo(1.1f - 1.5f * kFrame);
  EXPECT_EQ(round.popup(), nullptr);
  round.advanceTo(1.1f + 1.5f * kFrame);
  ASSERT_NE(round.popup(), nullptr);
  EXPECT_EQ(stored("score"), 1600);
  EXPECT_EQ(revealedTiles(round), 36 - 1);

  round.advanceTo(3);
  EXPECT_EQ(revealedTiles(round), 36);
  EXPECT_EQ(stored("score"), 1600);
  EXPECT_EQ(round.scoreShown(), "1600");
  EXPECT_EQ(round.popupScore(), "1600");
}

// Between the winning key and the victory, a wrong key would have cost a life and a star.
TEST(Letters, KeysAreIgnoredOnceNoLetterIsHidden) {
  Round round;
  round.open(kFood, kBoard);
  round.tapKeys("CROUEMNSIPGATBL");
  round.tapKey('Q');
  round.advanceTo(0.6f);
  EXPECT_FALSE(round.play().isUserActionsBlocked());
  round.game.tap(round.key('Z'));
  EXPECT_TRUE(round.key('Z').isEnabled());
  EXPECT_EQ(stored("lifes"), 5);

  round.advanceTo(1.2f);
  ASSERT_NE(round.popup(), nullptr);
  EXPECT_TRUE(round.popup()->getChildByName("star3")->isVisible());
}

// A damaged install may hold sounds far larger than any of the game's: each is named once, and the round
// plays on without it.
TEST(Letters, ASoundTooLargeToReadIsNamedOnceAndTheRoundPlaysOn) {
  Round round;
  for (const std::string sound : {"hit2", "crow"}) {
    const auto file = round.game.folder().write("app assets/audios/" + sound + ".mp3", "");
    std::filesystem::resize_file(file, std::uintmax_t{40} << 30);
  }
  round.open(kFood, kBoard);
  round.tapKeys("EZCY");
  EXPECT_EQ(round.play().lettersRemaining(), 36 - 6 - 3);
  EXPECT_EQ(stored("lifes"), 3);
  EXPECT_EQ(stored("score"), 200);
  EXPECT_THAT(round.game.warnings(), testing::ElementsAre(testing::HasSubstr("hit2.mp3 is too large"),
                                                          testing::HasSubstr("crow.mp3 is too large")));
}

}  // namespace
}  // namespace scarecrow
