/*
 * Drives the game through GameDriver to the category screen and checks what a player sees there
 * and which choice a round is handed. The Categories fixture enters from the home screen; its
 * tests toggle cards by id, compare their looks, and press play to read the chosen ids from the
 * static MyPlayScene::categoriesList. CategoriesHint launches a game of its own for each pairing
 * of locale and screen shape and reads the hint with six cards off. The last test swaps in a
 * faulty scene file before launch and checks which warnings the taps produce.
 */
#include <cctype>
#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/app/stage.h"
#include "platform/scene/label.h"
#include "play/my_play_scene.h"
#include "screens/categories_scene.h"
#include "screens/home_scene.h"
#include "screens/screens.h"

namespace scarecrow {
namespace {

using namespace screens_testing;
using testing::IsEmpty;

// Opacity of the icon and label of a card that is left out. looksChosen compares exactly, so a
// value caught halfway through a fade fits neither state.
constexpr std::uint8_t kTurnedOff = 70;

class Categories : public testing::Test {
 protected:
  // If the screen is not reached, the ASSERT fails SetUp and GoogleTest skips the test body, so
  // the tests can take the cards as present.
  void SetUp() override {
    game.launchToHome();
    game.tap("practice");
    ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  }

  Node* card(int id) const { return game.findPath("categories/" + std::to_string(id)); }

  // Flips the card whichever way it stands, then gives it a quarter of a second to settle before
  // its looks are compared.
  void toggle(int id) {
    game.tap(*card(id));
    game.advance(0.25f);
  }

  // Chosen, off, or something in between.
  testing::AssertionResult looksChosen(int id, bool chosen) const {
    // Three signs must agree: icon and label at the expected opacity, and the mark visible exactly
    // when the card is chosen. The result carries a message, so a failure names the part that is
    // wrong.
    Node* const button = card(id);
    const std::uint8_t opacity = chosen ? platform::kOpaque : kTurnedOff;
    for (const char* const part : {"icon", "label"}) {
      if (button->getChildByName(part)->opacity() != opacity) {
        return testing::AssertionFailure()
               << part << " of " << id << " has opacity " << int{button->getChildByName(part)->opacity()};
      }
    }
    if (button->getChildByName("mask-selected")->isVisible() != chosen)
      return testing::AssertionFailure() << "the mark of " << id << " is wrong";
    return testing::AssertionSuccess();
  }

  // Leaves the game inside the round, so a test that goes on with the category screen must press
  // back first. EXPECT is used because ASSERT returns without a value, which a function returning
  // a string cannot do.
  std::string playedSelection() {
    game.tap("play");
    EXPECT_TRUE(game.advanceUntil([&] { return game.findOf<MyPlayScene>() && !game.isChangingScene(); }));
    return MyPlayScene::categoriesList;
  }

  GameDriver game;
};

TEST_F(Categories, StartWithAllFourteenChosen) {
  for (int id = 1; id <= 14; ++id) EXPECT_TRUE(looksChosen(id, true));
  EXPECT_FALSE(isShown(game.findPath("message")));
  EXPECT_EQ(playedSelection(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,");
}

TEST_F(Categories, ACategoryToggledTwiceIsChosenAgain) {
  toggle(9);
  EXPECT_TRUE(looksChosen(9, false));
  toggle(9);
  EXPECT_TRUE(looksChosen(9, true));
}

TEST_F(Categories, KeepAtLeastEightWithAFriendlyWordForTheSeventhRefused) {
  // Six off leaves eight of the fourteen, the fewest allowed, and brings no message yet. Card 1
  // would leave seven, so it stays chosen and the message appears.
  for (const int id : {14, 2, 10, 5, 7, 12}) toggle(id);
  EXPECT_FALSE(isShown(game.findPath("message")));

  toggle(1);
  EXPECT_TRUE(looksChosen(1, true));
  EXPECT_TRUE(isShown(game.findPath("message")));
  // Where it comes to rest, it hides neither the title nor the way back, and a tap on it reaches nothing
  // beneath.
  game.advance(0.3f);
  const platform::Rect notice = GameDriver::areaOf(*game.findPath("message/cover")->getChildren().front());
  for (const char* const path : {"title", "menu/back"}) {
    const platform::Size shared = notice.intersection(GameDriver::areaOf(*game.findPath(path))).size;
    // Rectangles that only touch along an edge share no width or no height, and count as apart.
    EXPECT_TRUE(shared.width == 0 || shared.height == 0) << path;
  }
  // Had the tap gone through to a button beneath, a scene change would show within the second and
  // a half that follows.
  game.tapAt(notice.centre());
  game.advance(1.5f);
  EXPECT_TRUE(game.sceneAs<CategoriesScene>());
  EXPECT_FALSE(game.isChangingScene());
  // It goes by itself.
  game.advance(4);
  EXPECT_FALSE(isShown(game.findPath("message")));

  // Turning one on is never refused, and frees a place.
  toggle(10);
  // With 10 back on, nine are chosen, so turning 1 off leaves eight and is allowed. What is played
  // is 1 to 14 without 1, 2, 5, 7, 12 and 14.
  toggle(1);
  EXPECT_TRUE(looksChosen(1, false));
  EXPECT_TRUE(looksChosen(10, true));
  EXPECT_EQ(playedSelection(), "3,4,6,8,9,10,11,13,");
  EXPECT_THAT(game.warnings(), IsEmpty());
}

// Coming back from a round finds the choice as it was left, while going out to the home screen and
// in again starts with the cards chosen anew.
TEST_F(Categories, TheChoiceLastsThroughARoundButNotBeyondTheScreen) {
  toggle(3);
  toggle(4);
  EXPECT_EQ(playedSelection(), "1,2,5,6,7,8,9,10,11,12,13,14,");
  game.pressBack();
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  EXPECT_TRUE(looksChosen(3, false));
  EXPECT_EQ(playedSelection(), "1,2,5,6,7,8,9,10,11,12,13,14,");

  game.tap("back");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.tap("back");
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  EXPECT_TRUE(looksChosen(3, true));
}

// The stored values differ from the starting ones, so the checks pass only if pressing play really
// resets them.
TEST_F(Categories, EveryPlayStartsWithFullLivesAndNoScore) {
  settings().setInt("lifes", 2);
  settings().setInt("opponentLifes", 1);
  settings().setInt("score", 450);
  playedSelection();
  EXPECT_EQ(settings().getInt("lifes"), 5);
  EXPECT_EQ(settings().getInt("opponentLifes"), 5);
  EXPECT_EQ(settings().getInt("score"), 0);
}

// The hint over the cards is one text whatever is chosen, so it must hold with categories left out: it
// keeps to two lines on every shape of phone, and no word of it claims that every category is in play.
struct HintCase {
  platform::DeviceLocale locale;
  platform::Size frame;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HintCase. A failure then names its case, as in "frFR at 360x640".
void PrintTo(const HintCase& hint, std::ostream* out) {
  *out << hint.locale.language << hint.locale.country << " at " << hint.frame.width << "x"
       << hint.frame.height;
}

// Words, by language, that a category left out makes false.
const std::map<std::string, std::set<std::string>> kWordsForAll = {
    {"en", {"all", "every", "everything", "each", "whole", "entire"}},
    {"es", {"todas", "todos", "toda", "todo", "cada"}},
    {"pt", {"todas", "todos", "toda", "todo", "cada"}},
    {"fr", {"toutes", "tous", "toute", "tout", "chaque"}},
    {"it", {"tutte", "tutti", "tutta", "tutto", "ogni", "ciascuna"}},
};

// The words of a text in lower case; letters beyond ASCII are kept as they are, as part of their word.
std::vector<std::string> wordsOf(const std::string& text) {
  // The last element is the word being built. A separator opens a new one only when that word has
  // letters, so runs of separators add nothing and at most one empty word is left at the end to
  // drop. "Tap, play!" gives "tap" and "play".
  std::vector<std::string> words(1);
  for (const char byte : text) {
    // A plain char may be negative for bytes beyond ASCII, and std::isalpha and std::tolower are
    // undefined for such values.
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x80 || std::isalpha(code)) {
      words.back() += static_cast<char>(std::tolower(code));
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

class CategoriesHint : public testing::TestWithParam<HintCase> {};

TEST_P(CategoriesHint, StaysTrueAndOnTwoLinesWithSixLeftOut) {
  GameDriver game{{.frame = GetParam().frame, .locale = GetParam().locale}};
  game.launchToHome();
  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  for (const int id : {1, 4, 6, 9, 11, 14}) {
    const std::string card = "categories/" + std::to_string(id);
    game.tap(*game.findPath(card));
    game.advance(0.25f);
    ASSERT_FALSE(game.findPath(card + "/mask-selected")->isVisible()) << card;
  }

  const auto* const hint = dynamic_cast<const platform::Label*>(game.findPath("hint"));
  ASSERT_TRUE(hint && hint->font());
  ASSERT_FALSE(hint->text().empty());
  EXPECT_NE(hint->text(), "#categoriesHint#");
  // The label's height in line heights, rounded so that small differences in the measured height
  // do not matter.
  EXPECT_EQ(std::lround(hint->contentSize().height / hint->font()->lineHeight()), 2) << hint->text();

  const auto forAll = kWordsForAll.find(GetParam().locale.language);
  // A locale in a language without a list must fail here, since the loop below would otherwise use
  // the end iterator.
  ASSERT_NE(forAll, kWordsForAll.end()) << "no words for \"all\" in this language";
  for (const std::string& word : wordsOf(hint->text()))
    EXPECT_FALSE(forAll->second.contains(word)) << "\"" << word << "\" in " << hint->text();
}

// Pairs each locale with three widths to heights: 9 to 16, a taller one of about 9 to 20, and a
// broad 3 to 4.
std::vector<HintCase> everyLocaleAtEveryShape() {
  std::vector<HintCase> cases;
  for (const platform::DeviceLocale& locale : testing_support::kEveryLocale) {
    for (const platform::Size frame :
         {platform::Size{360, 640}, platform::Size{600, 1334}, platform::Size{1080, 1440}})
      cases.push_back({locale, frame});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLocaleAtEveryShape, CategoriesHint,
                         testing::ValuesIn(everyLocaleAtEveryShape()),
                         [](const testing::TestParamInfo<HintCase>& param) {
                           // Test names must be unique and free of spaces and punctuation, hence
                           // "frFR_360x640" and not the text of PrintTo.
                           const HintCase& hint = param.param;
                           return hint.locale.language + hint.locale.country + "_" +
                                  std::to_string(static_cast<int>(hint.frame.width)) + "x" +
                                  std::to_string(static_cast<int>(hint.frame.height));
                         });

// A scene file with faults that the screen must survive.
TEST(CategoriesWithABrokenSceneFile, LogEachFaultOnceAndCarryOn) {
  GameDriver game;
  game.folder().write("scenes/categories/scene.xml", R"(<scene><children>
      <node type="menu" name="categories"><children>
        <node type="menuitem" name="fifteen" imageN="common-images::category.png" callback="cb_toggle_category"
              pos="500x900"/>
        <node type="menuitem" name="3" imageN="common-images::category.png" callback="cb_toggle_category"
              pos="500x600"/>
      </children></node>
    </children></scene>)");
  game.launchToHome();
  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.clearWarnings();

  // "fifteen" is no category number, and "3" lacks the three children a card is drawn with. The
  // second pass would add repeats, and the matcher accepts exactly four warnings.
  for (int twice = 0; twice < 2; ++twice) {
    game.tap("fifteen");
    game.tap("3");
  }
  EXPECT_THAT(game.warnings(), testing::UnorderedElementsAre(
                                   testing::HasSubstr("fifteen"), testing::HasSubstr("icon"),
                                   testing::HasSubstr("label"), testing::HasSubstr("mask-selected")));
  game.pressBack();
  EXPECT_TRUE(arriveAt<HomeScene>(game));
}

}  // namespace
}  // namespace scarecrow
