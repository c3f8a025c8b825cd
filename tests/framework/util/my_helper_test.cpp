/*
 * Runs the string helpers through tables of input and expected output, then the two helpers that
 * work on scene objects. The string and rotation tests need no engine; the sprite test starts one,
 * shows a scene and loads an atlas before it asks for a frame.
 */
#include "framework/util/my_helper.h"

#include <gmock/gmock.h>

#include "framework/sprites/image_manager.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(MyHelper, SplitsAtEachDelimiterAndDropsEmptyPieces) {
  const struct {
    const char* text;
    const char* delimiters;
    std::vector<std::string> pieces;
  } cases[] = {
      {"3,1,4,", ",", {"3", "1", "4"}},
      {",3,,1", ",", {"3", "1"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"a;b,c", ",;", {"a", "b", "c"}},  // A set of characters, not a sequence.
      {"a,;b", ";,", {"a", "b"}},
      {"one two", "", {"one two"}},
      {"", "", {}},
      {"pão,maçã", ",", {"pão", "maçã"}},
  };
  for (const auto& [text, delimiters, pieces] : cases) {
    EXPECT_EQ(MyHelper::splitStr(text, delimiters), pieces) << '"' << text << "\" at \"" << delimiters << '"';
  }
}

// A space is what starts a new word; hyphens, apostrophes, tabs and line ends do not. The other
// letters are lowered, so "agaIN" becomes "Again".
TEST(MyHelper, CapitalizesTheFirstLetterOfEachWordAfterASpace) {
  const struct {
    const char* text;
    const char* capitalized;
  } cases[] = {
      {"hello WORLD agaIN", "Hello World Again"},
      {"two  spaces", "Two  Spaces"},
      {"well-known o'neil", "Well-known O'neil"},
      {"tab\tline\nend", "Tab\tline\nend"},
      {"x", "X"},
      {"é lá", "é Lá"},  // Only ASCII letters change.
      {"", ""},
  };
  for (const auto& [text, capitalized] : cases) EXPECT_EQ(MyHelper::capitalize(text), capitalized) << text;

  std::string word = "aB";
  // The character is passed by reference and lowered in place.
  MyHelper::capitalizeAux(word[1]);
  EXPECT_EQ(word, "ab");
}

TEST(MyHelper, TurnsANodeBackwardsAndBack) {
  const auto node = make<Node>();
  node->setRotationSkew({10, 20});
  node->setPosition({3, 4});
  MyHelper::backwardsElement(*node);
  // The turn overwrites the rotation instead of adding to it, so the earlier (10, 20) is lost and
  // turning back gives (0, 0).
  EXPECT_EQ(node->rotationSkew(), Vec2(180, 180));
  MyHelper::unbackwardsElement(*node);
  EXPECT_EQ(node->rotationSkew(), Vec2(0, 0));
  EXPECT_EQ(node->position(), Vec2(3, 4));
}

TEST(MyHelper, MakesASpriteOfAFrameThatTheAtlasesHold) {
  testing_support::TestEngine engine;
  engine.show(make<platform::Scene>());
  ImageManager::shared()->load_plist("sheets/common-images.plist", "common-images");
  platform::Sprite* const sprite = MyHelper::createSpriteWithName("common-images::square.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->frame(), ImageManager::shared()->spriteFrame("common-images::square.png"));
  // Null is the answer both for a frame missing from a loaded atlas and for a plain file path, so
  // callers have to check the result.
  EXPECT_EQ(MyHelper::createSpriteWithName("common-images::missing.png"), nullptr);
  EXPECT_EQ(MyHelper::createSpriteWithName("scenes/loading/progressBar1.png"), nullptr);
}

}  // namespace
}  // namespace scarecrow
