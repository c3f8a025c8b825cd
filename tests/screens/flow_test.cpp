/*
 * Plays whole journeys between the screens: launch, home, categories, round, tutorial and back out
 * again. The tests tap buttons by name, wait for the scene that should follow, and read the stored
 * settings to see that lives, score and language were changed on the way. Several end by requiring
 * an empty warning list, so a fault logged anywhere along the route fails them.
 */
#include <filesystem>

#include "framework/language/language.h"
#include "platform/app/stage.h"
#include "platform/scene/label.h"
#include "play/my_play_scene.h"
#include "screens/categories_scene.h"
#include "screens/home_scene.h"
#include "screens/language_layer.h"
#include "screens/loader_scene.h"
#include "screens/screens.h"
#include "screens/tutorial_scene.h"
#include "words/words.h"

namespace scarecrow {
namespace {

using namespace screens_testing;
using testing::IsEmpty;

constexpr const char* kEveryCategory = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,";

// A round counts as begun only when the scene change is over; the play scene can already be found
// while the change is running.
bool inRound(GameDriver& game) { return game.findOf<MyPlayScene>() && !game.isChangingScene(); }

// Lives and score are set away from their starting values on the home screen, so finding 5, 5 and
// 0 in the round proves a reset. Going back passes each screen in turn, and the back key on the
// home screen ends the game.
TEST(Flow, AVisitFromLaunchIntoARoundAndBackOutLogsNoWarning) {
  GameDriver game;
  game.start();
  ASSERT_TRUE(game.advanceUntil([&] { return game.sceneAs<LoaderScene>() != nullptr; }));
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  settings().setInt("lifes", 2);
  settings().setInt("score", 300);

  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.tap("play");
  ASSERT_TRUE(game.advanceUntil([&] { return inRound(game); }));
  EXPECT_EQ(MyPlayScene::categoriesList, kEveryCategory);
  EXPECT_EQ(settings().getInt("lifes"), 5);
  EXPECT_EQ(settings().getInt("opponentLifes"), 5);
  EXPECT_EQ(settings().getInt("score"), 0);

  game.tap("back");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.tap("back");
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  game.pressBack();
  EXPECT_TRUE(platform::Stage::get().hasEnded());
  EXPECT_THAT(game.warnings(), IsEmpty());
}

// A damaged install may hold a file far larger than any of the game's: it is named, and taken as missing.
TEST(Flow, AFileTooLargeToReadIsNamedAndTakenAsMissing) {
  GameDriver game;
  // 40 GiB. The shift is done in uintmax_t because the result does not fit a 32-bit int.
  constexpr std::uintmax_t kHuge = std::uintmax_t{40} << 30;
  const std::vector<std::string> files = {"scenes/home/scene.xml", "lang/enUS.plist",
                                          "sheets/play-images.png", "app assets/audios/theme.mp3"};
  // resize_file sets the length without the test writing any content; on file systems with sparse
  // files this takes next to no disk space.
  for (const std::string& file : files) std::filesystem::resize_file(game.folder().write(file, ""), kHuge);

  game.start();
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  for (const std::string& file : files) {
    EXPECT_THAT(game.warnings(),
                testing::Contains(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("too large"))));
  }
  EXPECT_THAT(game.warnings(), testing::Contains("cannot load xmlfile by path [scenes/home/scene.xml]"));
  // With the language file taken as missing, a key has no translation and comes back as its own
  // text.
  EXPECT_EQ(Language::shared()->string("#continue#"), "#continue#");
}

// The values are read straight after the tap, before the category screen has arrived: the reset
// belongs to the button and does not wait for the play button.
TEST(Flow, ThePracticeButtonStartsAfresh) {
  GameDriver game;
  game.launchToHome();
  settings().setInt("lifes", 1);
  settings().setInt("score", 900);
  game.tap("practice");
  EXPECT_EQ(settings().getInt("lifes"), 5);
  EXPECT_EQ(settings().getInt("score"), 0);
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.pressBack();
  EXPECT_TRUE(arriveAt<HomeScene>(game));
}

TEST(Flow, TheHiddenPlayButtonDoesNothing) {
  GameDriver game;
  game.launchToHome();
  platform::Node* const play = game.findPath("menu/play");
  ASSERT_NE(play, nullptr);
  EXPECT_FALSE(play->isVisible());
  // Shown for the test, so that the tap lands on a button in view and the result speaks for its
  // action. The two seconds leave time for a scene change to show.
  play->setVisible(true);
  game.tap(*play);
  game.advance(2);
  EXPECT_NE(game.sceneAs<HomeScene>(), nullptr);
}

// Where the code puts the entry of a pack: two columns, rows downwards from 18 per pack.
platform::Vec2 entryOfPack(int index, int packs) {
  // Whole-number division puts two packs in a row, even indexes on the left. Index 8 of 10 is in
  // row 4 at x -180 and y 180 - 4 * 129 = -336.
  const int row = index / 2;
  return {index % 2 == 0 ? -180.0f : 180.0f,
          18.0f * static_cast<float>(packs) - 129.0f * static_cast<float>(row)};
}

// The names are in the language in use at the time of the call, so the test below calls it before
// and after the switch.
std::set<std::string> categoryNames() {
  std::set<std::string> names;
  for (int id = 1; id <= Words::kCategoryCount; ++id) names.insert(Words::shared()->getCategoryName(id));
  return names;
}

TEST(Flow, ALanguageChosenOnTheHomeScreenIsTheLanguageOfTheNextRound) {
  GameDriver game;
  game.launchToHome();
  ASSERT_TRUE(game.advanceUntil([&] { return game.findOf<LanguageLayer>() != nullptr; }, 1));
  const std::set<std::string> englishNames = categoryNames();

  Node* const flag = game.findPath("language/actual/menu");
  ASSERT_NE(flag, nullptr);
  ASSERT_EQ(flag->getChildrenCount(), 1u);
  game.tap(*flag->getChildren().front());
  Node* const entries = game.findPath("language/popupLanguages/menu");
  ASSERT_TRUE(isShown(entries));

  constexpr int kBrazil = 8;  // enGB, enUS, esAR, esES, esMX, frCA, frFR, itIT, ptBR, ptPT
  // The entry's place is relative to the menu, so toWorld must convert it before the tap.
  game.tapAt(entries->toWorld(entryOfPack(kBrazil, 10)));
  ASSERT_TRUE(game.advanceUntil([&] { return game.sceneAs<LoaderScene>() != nullptr; }));
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  EXPECT_EQ(Language::shared()->getLanguageCode(), "pt");
  EXPECT_EQ(settings().getString("languageCode"), "pt");
  EXPECT_EQ(settings().getString("countryCode"), "BR");

  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.tap("play");
  ASSERT_TRUE(game.advanceUntil([&] { return inRound(game); }));
  const auto* const category = dynamic_cast<platform::Label*>(game.find("category"));
  ASSERT_NE(category, nullptr);
  const std::set<std::string> portugueseNames = categoryNames();
  EXPECT_THAT(portugueseNames, testing::Contains(category->text()));
  // The label must hold a Portuguese name that is not an English one too; a name spelled alike in
  // both languages would fail here.
  EXPECT_THAT(englishNames, testing::Not(testing::Contains(category->text())));
  EXPECT_THAT(game.warnings(), IsEmpty());
}

// One press of back from the categories reaches the home screen, which shows that the tutorial did
// not stay underneath.
TEST(Flow, TheTutorialLeadsToTheCategoriesInPlaceOfItself) {
  GameDriver game;
  game.launchToHome();
  settings().setInt("lifes", 2);
  settings().setInt("score", 70);
  platform::Stage::get().push(TutorialScene::createScene(), 1);
  ASSERT_TRUE(arriveAt<TutorialScene>(game));

  game.tap("play");
  EXPECT_TRUE(settings().getBool("isTutorialSingleplayerShown"));
  EXPECT_EQ(settings().getInt("lifes"), 5);
  EXPECT_EQ(settings().getInt("score"), 0);
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.pressBack();
  EXPECT_TRUE(arriveAt<HomeScene>(game));
  EXPECT_THAT(game.warnings(), IsEmpty());
}

TEST(Flow, TheBackKeyLeavesTheTutorial) {
  GameDriver game;
  game.launchToHome();
  platform::Stage::get().push(TutorialScene::createScene());
  ASSERT_TRUE(arriveAt<TutorialScene>(game));
  game.pressBack();
  EXPECT_TRUE(arriveAt<HomeScene>(game));
}

}  // namespace
}  // namespace scarecrow
