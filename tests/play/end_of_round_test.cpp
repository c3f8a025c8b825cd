/*
 * Plays rounds to their end, by victory, defeat or leaving early, and checks what the player sees
 * against the lives and score in the settings. The tests deal known words, press keys and move the
 * clock to just before and just after an expected moment. A starting score is stored between
 * choose() and open(), because choose() may launch the game and open() builds the round. Times
 * given to advanceTo() count from the latest key press, not from the previous call.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "framework/language/language.h"
#include "framework/text/converters.h"
#include "platform/app/stage.h"
#include "platform/scene/label.h"
#include "platform/scene/particle_system.h"
#include "platform/storage/settings.h"
#include "play/round.h"
#include "screens/categories_scene.h"

namespace scarecrow {
namespace {

using testing_support::kFood;
using testing_support::kShortWords;
using testing_support::Round;

constexpr float kFrame = Round::kFrame;

constexpr std::string_view kEveryLetter = "ELAOTGCIVSUPR";
constexpr std::string_view kMisses = "ZYXWK";

// A key that was never stored reads as -100, which no test here expects, so it cannot pass for a
// score or for nought lives.
int stored(std::string_view key) { return platform::Settings::get().getInt(key, -100); }

std::string text(Node* label) { return dynamic_cast<platform::Label&>(*label).text(); }

struct Victory {
  int misses;
  int stars;
  const char* title;
};

void PrintTo(const Victory& victory, std::ostream* out) { *out << victory.misses << " misses"; }

class Victories : public testing::TestWithParam<Victory> {};

TEST_P(Victories, ShowTheirStarsAndCountTheScoreFromNought) {
  const Victory& victory = GetParam();
  Round round;
  round.open(kFood, kShortWords);
  round.tapKeys(kMisses.substr(0, static_cast<std::size_t>(victory.misses)));
  // tapKeys() waits after each key until input is free again. The last key goes through tapKey(),
  // which does not wait, so the clock stands one frame after the winning press.
  round.tapKeys(kEveryLetter.substr(0, kEveryLetter.size() - 1));
  round.tapKey(kEveryLetter.back());

  // The popup is due 1.1 s after the winning press. Looking 1.5 frames before and after leaves
  // room for rounding to whole frames and still pins the moment down.
  round.advanceTo(1.1f - 1.5f * kFrame);
  EXPECT_EQ(round.popup(), nullptr);
  round.advanceTo(1.1f + 1.5f * kFrame);
  ASSERT_NE(round.popup(), nullptr);
  EXPECT_TRUE(round.play().isGameOver());
  EXPECT_NE(round.popup()->getChildByName("slots"), nullptr) << "not the victory's popup";
  EXPECT_NE(round.game.findOf<platform::ParticleSystem>(), nullptr);
  // Exactly one rating may be visible: for two stars that is star2, while star0, star1 and star3
  // must be hidden or absent, since a missing node counts as not visible.
  for (int stars = 0; stars <= 3; ++stars) {
    Node* const rating = round.popup()->getChildByName("star" + intToStr(stars));
    EXPECT_EQ(rating && rating->isVisible(), stars == victory.stars) << stars;
  }
  EXPECT_EQ(text(round.popup()->getChildByPath("title")), Language::shared()->string(victory.title));

  const int score = 100 * static_cast<int>(kEveryLetter.size());
  // The popup's counter has only just left nought, so it is below 325, while the settings already
  // hold all 1300 points.
  EXPECT_LT(strToInt(round.popupScore()), score / 4);
  EXPECT_EQ(stored("score"), score);
  EXPECT_EQ(stored("highScore"), score);
  EXPECT_EQ(stored("lifes"), 5 - victory.misses);

  // The keys make way for the popup, the crows flee and confetti flies; all of it comes to rest.
  round.advanceTo(5);
  EXPECT_EQ(round.popupScore(), intToStr(score));
  EXPECT_FALSE(round.play().getChildByPath("keys")->isShown());
  for (int perch = 1; perch <= 5; ++perch) {
    EXPECT_FALSE(round.play().getChildByPath("crows/perch" + intToStr(perch) + "/bird")->isShown()) << perch;
  }
  EXPECT_FALSE(platform::Stage::get().step(kFrame)) << "the screen has not come to rest";
  EXPECT_THAT(round.game.warnings(), testing::IsEmpty());
}

// The rating starts at three stars and loses one for each miss, but stops at one: 4 misses, with a
// single life left, earn the same as 2.
INSTANTIATE_TEST_SUITE_P(EndOfRound, Victories,
                         testing::Values(Victory{0, 3, "#threeStars#"}, Victory{1, 2, "#twoStars#"},
                                         Victory{2, 1, "#oneStar#"}, Victory{4, 1, "#oneStar#"}),
                         [](const testing::TestParamInfo<Victory>& param) {
                           return "After" + intToStr(param.param.misses) + "Misses";
                         });

TEST(EndOfRound, ADefeatShowsEveryLetterAndTakesNoMoreKeys) {
  Round round;
  round.choose(kFood, kShortWords);
  platform::Settings::get().setInt("score", 700);
  round.open();
  // One hit and four misses leave one life and 700 + 100 = 800 points, so the K pressed next is
  // the fatal fifth miss.
  round.tapKeys("EZYXW");
  const Vec2 lastKey = testing_support::TestEngine::centreOf(round.key('K'));
  round.tapKey('K');

  EXPECT_EQ(stored("lifes"), 0);
  EXPECT_EQ(stored("score"), 800);
  ASSERT_NE(round.popup(), nullptr);
  EXPECT_TRUE(round.play().isGameOver());
  EXPECT_TRUE(round.popup()->getChildByName("star0")->isVisible());
  EXPECT_EQ(text(round.popup()->getChildByPath("title")), Language::shared()->string("#defeat#"));

  // All 20 letters, from 0.5 s on and 0.1 s apart; the E tiles pop a second time.
  const auto labels = [&] {
    // Counts labels, not tiles, so a tile whose letter is put up twice counts twice. The E hit has
    // already left four labels, hence 4 + 20 once the defeat has shown all 20 letters.
    int count = 0;
    for (const Board::Cell& cell : round.play().board().cells()) {
      for (const auto& child : round.play().board().tileOf(cell.row, cell.index)->getChildren()) {
        if (child->name() == "labelFromAbc") ++count;
      }
    }
    return count;
  };
  round.advanceTo(0.5f - 1.5f * kFrame);
  EXPECT_EQ(labels(), 4);
  round.advanceTo(0.5f + 1.5f * kFrame);
  EXPECT_EQ(labels(), 5);
  // The twentieth letter comes 19 steps after the first: 0.5 + 19 * 0.1 = 2.4 s.
  round.advanceTo(2.4f - 1.5f * kFrame);
  EXPECT_EQ(labels(), 4 + 19);
  round.advanceTo(2.4f + 1.5f * kFrame);
  EXPECT_EQ(labels(), 4 + 20);
  EXPECT_EQ(round.shownWord(U"glace"), "GLACE");

  round.advanceTo(3.5f);
  EXPECT_EQ(round.popupScore(), "800");
  round.game.tapAt(lastKey);
  round.game.advance(1);
  EXPECT_EQ(stored("lifes"), 0);
  EXPECT_EQ(labels(), 24);
  EXPECT_THAT(round.game.warnings(), testing::IsEmpty());
}

enum class Way { kClose, kRestart, kExit, kBack };

struct WayOut {
  const char* name;
  bool won;
  Way way;
  int lives;  // Of the round that follows, or stored when there is none.
  // On top of the starting 400, a victory adds 13 hits or 1300 points and a defeat adds 100 for
  // its one hit; a restart begins again at 0.
  int score;
};

void PrintTo(const WayOut& way, std::ostream* out) { *out << way.name; }

class WaysOut : public testing::TestWithParam<WayOut> {};

TEST_P(WaysOut, LeadToTheNextRoundOrBackToTheCategories) {
  const WayOut& out = GetParam();
  Round round;
  round.choose(kFood, kShortWords);
  platform::Settings::get().setInt("score", 400);
  round.open();
  if (out.won) {
    // The single miss leaves 4 lives, so the next round tells lives that were carried over (4)
    // from lives that were refilled (5).
    round.tapKeys("Z");
    round.tapKeys(kEveryLetter);
  } else {
    round.tapKeys("E");
    round.tapKeys(kMisses);
  }
  round.advanceTo(2);
  ASSERT_NE(round.popup(), nullptr);
  const AppPlayScene* const finished = &round.play();

  switch (out.way) {
    case Way::kClose:
      round.game.tap(*round.popup()->getChildByPath("menu/close"));
      break;
    case Way::kRestart:
      round.game.tap(*round.popup()->getChildByPath("menu/restart"));
      break;
    case Way::kExit:
      round.game.tap(*round.popup()->getChildByPath("menu/exit"));
      break;
    case Way::kBack:
      round.game.pressBack();
      break;
  }

  // Exit is checked straight after the tap, with no waiting: the categories must be on stage and
  // no transition running. The other ways lead to another round.
  if (out.way == Way::kExit) {
    EXPECT_NE(round.game.sceneAs<CategoriesScene>(), nullptr);
    EXPECT_FALSE(round.game.isChangingScene());
    EXPECT_EQ(stored("lifes"), out.lives);
    EXPECT_EQ(stored("score"), out.score);
    return;
  }

  ASSERT_TRUE(round.game.advanceUntil([&] { return round.isPlaying() && &round.play() != finished; }));
  // The next round can be found while the transition to it is still running, so a second wait lets
  // that finish before the labels are read.
  ASSERT_TRUE(round.game.advanceUntil([&] { return !round.game.isChangingScene(); }));
  round.game.advance(1.1f);
  EXPECT_EQ(round.heartsShown(), out.lives);
  EXPECT_EQ(round.scoreShown(), intToStr(out.score));
  EXPECT_EQ(round.popup(), nullptr);

  // The new round took the old one's place, above the category screen.
  round.game.pressBack();
  EXPECT_TRUE(round.game.advanceUntil([&] { return round.game.sceneAs<CategoriesScene>() != nullptr; }));
}

// After a victory the next round goes on with the lives that are left, after a defeat with five.
// Close and back both keep the score; only restart clears it. Exit leaves the settings as the
// round ended, even with 0 lives.
INSTANTIATE_TEST_SUITE_P(EndOfRound, WaysOut,
                         testing::Values(WayOut{"CloseAfterAVictory", true, Way::kClose, 4, 400 + 1300},
                                         WayOut{"CloseAfterADefeat", false, Way::kClose, 5, 400 + 100},
                                         WayOut{"RestartAfterAVictory", true, Way::kRestart, 5, 0},
                                         WayOut{"RestartAfterADefeat", false, Way::kRestart, 5, 0},
                                         WayOut{"ExitAfterAVictory", true, Way::kExit, 4, 400 + 1300},
                                         WayOut{"ExitAfterADefeat", false, Way::kExit, 0, 400 + 100},
                                         WayOut{"BackAfterAVictory", true, Way::kBack, 4, 400 + 1300},
                                         WayOut{"BackAfterADefeat", false, Way::kBack, 5, 400 + 100}),
                         [](const testing::TestParamInfo<WayOut>& param) { return param.param.name; });

// Back and the back button leave a round at any moment, blocked or over.
TEST(EndOfRound, BackLeavesARoundWhileItsKeysAreBlocked) {
  Round round;
  round.open(kFood, kShortWords);
  round.tapKey('E');
  round.game.pressBack();
  EXPECT_TRUE(round.game.advanceUntil([&] { return round.game.sceneAs<CategoriesScene>() != nullptr; }));

  round.open();
  round.tapKey('Z');
  round.game.tap(*round.play().getChildByPath("menu/back"));
  EXPECT_TRUE(round.game.advanceUntil([&] { return round.game.sceneAs<CategoriesScene>() != nullptr; }));
}

// Waits for the transition to end as well as for the category screen, so that a following choose()
// or open() starts from a settled stage.
bool backAtTheCategories(Round& round) {
  return round.game.advanceUntil(
      [&] { return round.game.sceneAs<CategoriesScene>() != nullptr && !round.game.isChangingScene(); });
}

// A hit's points come once its letters have shown; leaving the round in between takes them along.
TEST(EndOfRound, PointsOnTheirWayAreKeptWhenTheRoundIsLeft) {
  Round round;
  round.choose(kFood, kShortWords);
  platform::Settings::get().setInt("score", 200);
  round.open();
  round.tapKey('E');  // Four tiles: the points come at 1.05 s.
  round.advanceTo(0.6f);
  ASSERT_EQ(stored("score"), 200);
  round.game.pressBack();
  ASSERT_TRUE(backAtTheCategories(round));
  EXPECT_EQ(stored("score"), 300);
  EXPECT_EQ(stored("highScore"), 300);

  round.choose(kFood, kShortWords);
  round.open();
  round.tapKey('L');  // Two tiles: the points come at 0.65 s.
  round.advanceTo(0.3f);
  round.game.tap(*round.play().getChildByPath("menu/back"));
  ASSERT_TRUE(backAtTheCategories(round));
  // Runs on well past 0.65 s, when the points were due: had they been paid both on leaving and on
  // time, the score would be 500, not 400.
  round.game.advance(2);
  EXPECT_EQ(stored("score"), 400);
  EXPECT_EQ(stored("highScore"), 400);
}

// Back in the last frame before the victory leaves the round as it stood: the victory, with its music,
// its popup and its events, never comes.
TEST(EndOfRound, BackJustBeforeTheVictoryLeavesWithoutIt) {
  Round round;
  round.open(kFood, kShortWords);
  round.tapKeys(kEveryLetter.substr(0, kEveryLetter.size() - 1));
  round.tapKey(kEveryLetter.back());
  round.advanceTo(1.1f - 0.5f * kFrame);
  ASSERT_EQ(round.popup(), nullptr);
  // This reference keeps the layer alive after the game has left it, so that its state can still
  // be examined below.
  const IntrusivePtr<AppPlayScene> left(&round.play());

  round.game.pressBack();
  ASSERT_TRUE(backAtTheCategories(round));
  round.game.advance(1);
  EXPECT_FALSE(left->isGameOver());
  bool popupBuilt = false;
  // Searches the kept layer itself, because round.popup() looks in the running game, which shows
  // the categories by now.
  left->walk([&](Node& node) { popupBuilt = popupBuilt || dynamic_cast<VictoryPopup*>(&node) != nullptr; });
  EXPECT_FALSE(popupBuilt);
  EXPECT_EQ(stored("score"), 100 * static_cast<int>(kEveryLetter.size()));
}

std::string shipped(const std::string& name) {
  std::ifstream file(std::string(SCARECROW_ASSETS_DIR) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Cuts the first exact match. If the shipped markup changes, the expectation fails and names the
// part it looked for, and the text comes back whole.
std::string without(std::string text, const std::string& part) {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at != std::string::npos) text.erase(at, part.size());
  return text;
}

// A scene file that lacks a node the round needs is logged, once for each node, and the round plays on.
TEST(EndOfRound, NodesThatTheSceneFilesLackAreLoggedOnceAndSkipped) {
  Round round;
  round.game.folder().write(
      "scenes/play/scene_singleplayer.xml",
      without(
          without(
              shipped("scenes/play/scene_singleplayer.xml"),
              R"(<node template="widgets/heading.xml" name="category" pos="500x1180" globalzorder="1"/>)"),
          R"(<node template="widgets/heading.xml" name="prize" scale="0.56x0.56" globalzorder="1"/>)"));
  round.game.folder().write(
      "scenes/play/popup.xml",
      without(shipped("scenes/play/popup.xml"),
              R"(<node template="widgets/main-button-label.xml" text="#continue#" globalzorder="1"/>)"));
  round.open(kFood, kShortWords);
  round.tapKeys(kEveryLetter);
  round.advanceTo(2);
  ASSERT_NE(round.popup(), nullptr);
  std::vector<std::string> lacking;
  for (const std::string& warning : round.game.warnings()) {
    if (warning.starts_with("the scene lacks")) lacking.push_back(warning);
  }
  // Exactly three entries may match: a node logged a second time would add a fourth and fail,
  // although thirteen hits have gone by.
  EXPECT_THAT(lacking, testing::UnorderedElementsAre(testing::HasSubstr("[category]"),
                                                     testing::HasSubstr("[header/coins/prize]"),
                                                     testing::HasSubstr("[menu/close/label]")));

  const AppPlayScene* const finished = &round.play();
  round.game.tap(*round.popup()->getChildByPath("menu/close"));
  EXPECT_TRUE(round.game.advanceUntil([&] { return round.isPlaying() && &round.play() != finished; }));
}

}  // namespace
}  // namespace scarecrow
