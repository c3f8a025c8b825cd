/*
 * Checks the text language that describes actions, such as "Sequence[MoveBy[1,10,0],FadeOut[1]]",
 * from splitting its arguments to the motion that results. xmlLoader::load_action turns a text or
 * an element's value into an action, or into null when it cannot. The tests start such an action
 * on a posed node, step it to a given moment and read one property. Random ranges draw from the
 * lrand48 generator, which the tests seed to count draws. The last tests call the argument
 * splitter and number parsers directly.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "framework/core/on_stage.h"
#include "framework/loader/action_arguments.h"
#include "framework/loader/xml_loader.h"

namespace scarecrow {
namespace {

using platform::Node;

// A node that every property of the actions can be seen on, away from each action's end values.
IntrusivePtr<Node> posedNode() {
  auto node = make<Node>();
  node->setPosition({10, 20});
  node->setScale(2);
  node->setRotation(30);
  node->setSkew({5, 5});
  node->setOpacity(200);
  node->setColor({100, 100, 100});
  return node;
}

using Reading = float (*)(const Node&);
// These readers all return float so that one table column can hold any of them; the yes or no
// properties give 1 or 0.
float x(const Node& node) { return node.position().x; }
float y(const Node& node) { return node.position().y; }
float scaleX(const Node& node) { return node.scale().x; }
float scaleY(const Node& node) { return node.scale().y; }
float angle(const Node& node) { return node.rotation(); }
float skewX(const Node& node) { return node.skew().x; }
float skewY(const Node& node) { return node.skew().y; }
float opacity(const Node& node) { return node.opacity(); }
float red(const Node& node) { return node.color().red; }
float green(const Node& node) { return node.color().green; }
float blue(const Node& node) { return node.color().blue; }
float visible(const Node& node) { return node.isVisible() ? 1 : 0; }
float attached(const Node& node) { return node.parent() ? 1 : 0; }

using ActionLanguage = OnStage;

TEST_F(ActionLanguage, EachKeywordBuildsItsActionWithItsTiming) {
  // Equal infinities pass the float comparison, so endless actions need no case of their own.
  const float kEndless = INFINITY;
  // Values out of range are cut by integer width, not refused. FadeTo 300 keeps its low byte, 300
  // - 256 = 44, and TintTo 70000 likewise gives 112. TintBy reads 16 bits: 70000 becomes 4464,
  // which added to 100 stops at 255, while -65526 becomes 10 and gives 110.
  const struct {
    const char* text;
    float duration;
    float at;  // Seconds after the start,
    Reading reading;
    float expected;  // and what is seen then.
  } cases[] = {
      {"Sequence[MoveBy[1,10,0],MoveBy[1,0,10]]", 2, 1.5f, y, 25},
      {"Sequence[MoveBy[1,10,0],MoveBy[1,0,10]]", 2, 1.5f, x, 20},
      {"Spawn[MoveBy[1,10,0],FadeOut[2]]", 2, 1, opacity, 100},
      {"Spawn[MoveBy[1,10,0],FadeOut[2]]", 2, 1, x, 20},
      {"DelayTime[2]", 2, 2, x, 10},
      {"ScaleTo[1,3,4]", 1, 0.5f, scaleX, 2.5f},
      {"ScaleTo[1,3,4]", 1, 1, scaleY, 4},
      {"ScaleBy[1,3,4]", 1, 1, scaleX, 6},
      {"ScaleBy[1,3,4]", 1, 1, scaleY, 8},
      {"SkewTo[1,10,20]", 1, 1, skewY, 20},
      {"SkewBy[1,10,20]", 1, 1, skewX, 15},
      {"SkewBy[1,10,20]", 1, 1, skewY, 25},
      {"MoveTo[1,100,200]", 1, 0.5f, x, 55},
      {"MoveTo[1,100,200]", 1, 1, y, 200},
      {"MoveToFrame[2,frame:0.5x0.5]", 2, 2, x, 500},
      {"MoveToFrame[2,righttop:-100x-100]", 2, 2, y, 1234},
      {"MoveBy[1,100,200]", 1, 1, y, 220},
      {"RotateTo[1,90]", 1, 1, angle, 90},
      {"RotateBy[1,90]", 1, 1, angle, 120},
      {"JumpTo[1,100,200,50,2]", 1, 0.25f, y, 115},
      {"JumpTo[1,100,200,50,2]", 1, 1, x, 100},
      {"JumpBy[1,100,200,50,2]", 1, 0.25f, y, 120},
      {"JumpBy[1,100,200,50,2]", 1, 1, x, 110},
      {"Blink[1,2]", 1, 0.1f, visible, 0},
      {"Blink[1,2]", 1, 0.4f, visible, 1},
      {"Blink[1,3]", 1, 0.4f, visible, 0},
      {"Blink[1,2.9]", 1, 0.4f, visible, 1},
      {"Blink[1,3]", 1, 1, visible, 1},
      {"FadeTo[1,300]", 1, 1, opacity, 44},
      {"FadeIn[2]", 2, 1, opacity, 228},
      {"FadeOut[2]", 2, 1, opacity, 100},
      {"TintTo[1,255,0,70000]", 1, 1, red, 255},
      {"TintTo[1,255,0,70000]", 1, 1, blue, 112},
      {"TintBy[1,10,-20,70000]", 1, 1, green, 80},
      {"TintBy[1,10,-20,70000]", 1, 1, blue, 255},
      {"TintBy[1,0,0,-65526]", 1, 1, blue, 110},
      {"RepeatForever[MoveBy[1,10,0]]", kEndless, 2.5f, x, 35},
      {"Repeat[MoveBy[1,10,0],3]", 3, 3, x, 40},
      {"Repeat[MoveBy[1,10,0],3]", 3, 1.5f, x, 25},
      {"EaseIn[MoveBy[1,100,0],2]", 1, 0.5f, x, 35},
      {"EaseOut[MoveBy[1,100,0],2]", 1, 0.5f, x, 85},
      {"EaseInOut[MoveBy[1,100,0],2]", 1, 0.25f, x, 22.5f},
      {"BounceIn[MoveBy[1,100,0]]", 1, 0.5f, x, 33.4375f},
      {"BounceOut[MoveBy[1,100,0]]", 1, 0.5f, x, 86.5625f},
      {"BounceInOut[MoveBy[1,100,0]]", 1, 0.25f, x, 21.71875f},
      {"BackIn[MoveBy[1,100,0]]", 1, 0.5f, x, 1.23025f},
      {"BackOut[MoveBy[1,100,0]]", 1, 0.5f, x, 118.76975f},
      {"BackInOut[MoveBy[1,100,0]]", 1, 0.25f, x, 5.615125f},
      {"SineIn[MoveBy[1,100,0]]", 1, 0.5f, x, 39.28932f},
      {"SineOut[MoveBy[1,100,0]]", 1, 0.5f, x, 80.71068f},
      {"SineInOut[MoveBy[1,100,0]]", 1, 0.25f, x, 24.64466f},
      {"Animate[1.5,[frames:scenes/loading/progressBar1.png,scenes/loading/progressBar2.png]]", 1.5f, 1.5f, x,
       10},
      {"RemoveSelf[]", 0, 0, attached, 0},
      {"Hide[]", 0, 0, visible, 0},
      {"Sequence[Hide[],DelayTime[1],Show[]]", 1, 1, visible, 1},
      // The language is forgiving about the rest.
      {"Move By [ 0.5 , 10 , 0 ]", 0.5f, 0.5f, x, 20},
      {"FadeOut[1]xyz", 1, 1, opacity, 0},
      {"FadeIn[0.5", 0, 0, opacity, 255},
      {"DelayTime[]", 0, 0, x, 10},
      {"Hide[anything]", 0, 0, visible, 0},
      {"Sequence[Foo[1],FadeOut[1]]", 1, 1, opacity, 0},
      {"MoveBy[1,10,0,99,99]", 1, 1, x, 20},
      {"Repeat[Hide[],2]", 0, 0, visible, 0},
  };
  for (const auto& [text, duration, at, reading, expected] : cases) {
    // The parent is there so that RemoveSelf has something to leave; the test's own pointer keeps
    // the node alive afterwards.
    const auto parent = make<Node>();
    const auto node = posedNode();
    parent->addChild(node);
    const ActionPtr action = xmlLoader::load_action(text);
    ASSERT_TRUE(action) << text;
    EXPECT_FLOAT_EQ(action->duration(), duration) << text;
    // Start takes the node's present state as the origin for relative actions: ScaleBy 3 on a
    // scale of 2 ends at 6, and RotateBy 90 from 30 ends at 120.
    action->start(*node);
    // One step covers the whole time. EaseIn with rate 2 has gone 0.5 squared, or 0.25, of its 100
    // at half time, so x is 10 + 25 = 35. JumpTo with two jumps is at the top of the first after
    // 0.25 s: y is 20 + 45 along the way + 50 of height = 115.
    action->step(at);
    EXPECT_NEAR(reading(*node), expected, 1e-3) << text << " after " << at << " s";
  }
}

TEST_F(ActionLanguage, BuildsNothingForWhatItCannotRead) {
  // Keywords are case-sensitive and need brackets, and too few arguments yield nothing, although
  // extra ones are ignored. A group is null when none of its parts can be read. RepeatForever and
  // the eases also refuse an instant action such as Show, and SineIn refuses an endless one.
  for (const char* text : {"",
                           "Show",
                           "[1]",
                           "moveby[1,2,3]",
                           "Unknown[1]",
                           "Sequence[]",
                           "Spawn[Foo[1],Bar[]]",
                           "Sequence[Foo[1]]",
                           "RepeatForever[Foo[1]]",
                           "EaseIn[,2]",
                           "MoveBy[1,2]",
                           "ScaleTo[1]",
                           "JumpTo[1,2,3,4]",
                           "TintTo[1,2,3]",
                           "Animate[1]",
                           "Repeat[Show[]]",
                           "RepeatForever[Show[]]",
                           "EaseIn[Hide[],2]",
                           "BounceOut[RemoveSelf[]]",
                           "SineIn[RepeatForever[MoveBy[1,1,1]]]"}) {
    EXPECT_FALSE(xmlLoader::load_action(text)) << text;
  }
  EXPECT_FALSE(xmlLoader::load_action(pugi::xml_node()));
  // Unreadable text is skipped silently, so callers have the null result alone to go by.
  EXPECT_EQ(engine.warnings().size(), 0u);
}

TEST_F(ActionLanguage, AWrapperReadsNoFurtherOnceItsActionYieldsNothing) {
  constexpr long kSeed = 7;
  const struct {
    const char* text;
    int draws;  // From the generator that the random ranges share.
  } cases[] = {
      {"Repeat[Nothing[],1..9]", 0},
      {"EaseIn[Nothing[],1..2]", 0},
      {"Repeat[MoveBy[1,1,1],1..9]", 1},
      {"Repeat[MoveBy[1..2,1,1],1..9]", 2},
  };
  for (const auto& [text, draws] : cases) {
    // Works out which number must come next after the expected count of draws. The seed is then
    // set again, so that loading the action starts from the same point, and any draw too many or
    // too few shifts the number seen.
    srand48(kSeed);
    for (int i = 0; i < draws; ++i) lrand48();
    const long next = lrand48();
    srand48(kSeed);
    xmlLoader::load_action(text);
    EXPECT_EQ(lrand48(), next) << text;
  }
}

TEST_F(ActionLanguage, ReadsTheValueOfAnElementAndExpandsMacrosAfterDroppingSpaces) {
  pugi::xml_document document;
  document.load_string(R"(<action name="a" value="DelayTime[##wait##]"/>)");
  xmlLoader::macros::set("wait", "2");
  // Only the value attribute is read; the macro in it becomes DelayTime[2].
  EXPECT_FLOAT_EQ(xmlLoader::load_action(document.first_child())->duration(), 2);

  // A space that a macro brings in stays, and so ends the number here.
  xmlLoader::macros::set("spaced", "MoveBy[1,1 0,0]");
  const auto node = posedNode();
  const ActionPtr action = xmlLoader::load_action("##spaced##");
  action->start(*node);
  action->step(1);
  // The second argument reads as "1" and not as "10", so x is 10 + 1.
  EXPECT_FLOAT_EQ(node->position().x, 11);
}

TEST_F(ActionLanguage, BuildsANewActionEachTime) {
  const ActionPtr first = xmlLoader::load_action("MoveBy[1,10,0]");
  const ActionPtr second = xmlLoader::load_action("MoveBy[1,10,0]");
  EXPECT_NE(first, second);
  const auto a = posedNode();
  const auto b = posedNode();
  first->start(*a);
  second->start(*b);
  // Only the first action is stepped, so b staying at 10 shows that the two share no target or
  // progress.
  first->step(1);
  EXPECT_FLOAT_EQ(b->position().x, 10);
  EXPECT_FALSE(first->isRunning());
  EXPECT_TRUE(second->isRunning());
}

// The action inside that many sequences of one.
std::string nested(int levels, const std::string& action) {
  // For two levels around X this gives Sequence[Sequence[X]].
  std::string text;
  for (int i = 0; i < levels; ++i) text += "Sequence[";
  return text + action + std::string(levels, ']');
}

TEST_F(ActionLanguage, NestingTooDeepIsSkippedWithOneLine) {
  const std::string deep = nested(5000, "MoveBy[1,10,0]");
  EXPECT_FALSE(xmlLoader::load_action(deep));
  // Loading the same text again is refused again but must not add a second warning.
  EXPECT_FALSE(xmlLoader::load_action(deep));
  EXPECT_EQ(warningsWith("nest too deeply"), 1);

  // The depth limit has to leave room for nesting that is merely unusual.
  EXPECT_TRUE(xmlLoader::load_action(nested(50, "MoveBy[1,10,0]")));
}

TEST(ActionArguments, AreCutAtTheCommasOutsideBrackets) {
  // A stray closing bracket counts as well. In "a],b,[c,d]" the depth falls to -1 after the a, so
  // the next two commas do not cut. The opening bracket brings it back to 0, and the comma between
  // c and d does. Empty text still gives one empty argument.
  const struct {
    const char* text;
    std::vector<std::string> arguments;
  } cases[] = {
      {"", {""}},
      {"1,2", {"1", "2"}},
      {"1,,2,", {"1", "", "2", ""}},
      {"MoveBy[1,10,0],FadeOut[1]", {"MoveBy[1,10,0]", "FadeOut[1]"}},
      {"a],b,[c,d]", {"a],b,[c", "d]"}},
  };
  for (const auto& [text, arguments] : cases) EXPECT_EQ(splitActionArguments(text), arguments) << text;
}

TEST(ActionArguments, DrawFromARangeOrReadANumber) {
  const struct {
    const char* text;
    float number;
    int whole;
  } plain[] = {{"2.9", 2.9f, 2}, {"abc", 0, 0}, {"..", 0, 0}, {".5", 0.5f, 0}, {"-3", -3, -3}};
  // The parsers take the argument list and an index. Text that is no number reads as 0, and a
  // whole number is cut toward zero, so "2.9" gives 2.
  for (const auto& [text, number, whole] : plain) {
    EXPECT_FLOAT_EQ(parseActionFloat({text}, 0), number) << text;
    EXPECT_EQ(parseActionInt({text}, 0), whole) << text;
  }

  // For whole numbers the bounds are cut before the draw: 1.5..3.5 becomes 1..3 and yields 1 or 2,
  // never the 3 that cutting a float drawn up to 3.5 could give. The draw is cut toward zero as
  // well, so -3..-1 yields -2 or -1.
  const struct {
    const char* text;
    std::set<int> wholes;  // Those that any draw gives; the upper bound is all but out of reach.
    float low;
    float high;
  } ranges[] = {
      {"1..3", {1, 2}, 1, 3},
      {"1.5..3.5", {1, 2}, 1.5f, 3.5f},
      {"-3..-1", {-2, -1}, -3, -1},
      {"5..5", {5}, 5, 5},
  };
  for (const auto& [text, wholes, low, high] : ranges) {
    std::set<int> drawn;
    // Enough draws that missing one of two about equally likely values is practically impossible,
    // which the exact comparison of sets below relies on.
    for (int i = 0; i < 200; ++i) {
      drawn.insert(parseActionInt({text}, 0));
      const float number = parseActionFloat({text}, 0);
      EXPECT_TRUE(number >= low && number <= high) << text << " gave " << number;
    }
    EXPECT_EQ(drawn, wholes) << text;
  }

  // Bounds beyond an int stop at its limits rather than overflow.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(parseActionInt({"1e30..3e30"}, 0), std::numeric_limits<int>::max());
  EXPECT_EQ(parseActionInt({"-1e30..-1e30"}, 0), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace scarecrow
