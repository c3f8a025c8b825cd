/*
 * Checks how ##name## marks are expanded from a table of macros, and how a flat XML file is read
 * into a ParamCollection. The table is reached through static calls, so a test first sets the
 * names it relies on and then parses; a name that is not set expands to itself, without its marks.
 * Tests that count warnings need an engine to collect them: a local one for the macros, the
 * fixture's for the files.
 */
#include <gmock/gmock.h>

#include "framework/core/on_stage.h"
#include "framework/loader/xml_loader.h"

namespace scarecrow {
namespace {

using macros = xmlLoader::macros;

TEST(Macros, ExpandPublishedNamesAndLeaveTheRestAsTheyStand) {
  macros::set("highScore", "5000");
  // A value is expanded in its turn: ##a## gives ##b##, which gives 7.
  macros::set("a", "##b##");
  macros::set("b", "7");
  const struct {
    const char* text;
    const char* expansion;
  } cases[] = {
      {"best ##highScore## points", "best 5000 points"},
      {"##victories##", "victories"},
      {"one ## mark", "one ## mark"},
      {"##a##", "7"},
      {"####", ""},
      {"##b####b##", "77"},
      {"no marks", "no marks"},
  };
  for (const auto& [text, expansion] : cases) EXPECT_EQ(macros::parse(text), expansion) << text;

  // A mark that a value brings in pairs with a later one of the text.
  macros::set("open", "##hi");
  macros::set("hiX", "found");
  // Replacing ##open## leaves ##hiX##, a mark that neither the text nor the value holds alone, and
  // that gives "found".
  EXPECT_EQ(macros::parse("##open##X##"), "found");
}

TEST(Macros, CanBeReadReplacedAndErased) {
  EXPECT_EQ(macros::get("never"), "never");
  macros::set("n", "1");
  macros::set("n", "2");
  EXPECT_EQ(macros::get("n"), "2");
  macros::erase("n");
  macros::erase("n");
  EXPECT_EQ(macros::parse("##n##"), "n");
  macros::set("m", "3");
  macros::clear();
  EXPECT_EQ(macros::get("m"), "m");
}

TEST(Macros, ThatNeverEndLogOnceAndStayAsWritten) {
  testing_support::TestEngine engine;
  macros::set("self", "##self##");
  macros::set("ring", "x##round##");
  macros::set("round", "##ring##");
  macros::set("double", "##double####double##");  // Twice as long at every level.

  for (const char* text : {"a ##self## b", "##ring##", "##double##"}) {
    EXPECT_EQ(macros::parse(text), text);
    // The second pass must add no line: three texts parsed twice each leave three warnings, not
    // six.
    EXPECT_EQ(macros::parse(text), text);
  }
  EXPECT_EQ(engine.warnings().size(), 3u);
  EXPECT_EQ(macros::parse("fine ##missing##"), "fine missing");

  // The line quotes the start of a long text, not all of it.
  const std::string longText = "##self##" + std::string(20'000, '.');
  EXPECT_TRUE(macros::parse(longText) == longText);
  ASSERT_EQ(engine.warnings().size(), 4u);
  EXPECT_THAT(engine.warnings().back(), testing::StartsWith("the macros of [##self##...."));
  EXPECT_LT(engine.warnings().back().size(), 200u);
}

TEST(Macros, ExpandLongTextsWhole) {
  macros::set("x", "1");
  macros::set("y", "##x####x##");
  std::string references;
  // The 10,000 marks of y give two digits each and the 10,000 of x give one, hence 30,000
  // characters.
  for (int i = 0; i < 20'000; ++i) references += i % 2 ? "##x##" : "##y##";
  const std::string expansion = macros::parse(references);
  EXPECT_EQ(expansion.size(), 30'000u);
  EXPECT_EQ(expansion.find_first_not_of('1'), std::string::npos);
}

using ParameterFile = OnStage;

TEST_F(ParameterFile, AddsNamesAndValuesAsWritten) {
  write("params.xml", R"(<params>
      <entry name="speed" value="##fast##"/>
      <other name="speed" value="2"/>
      <entry value="nameless"/>
      text between
      <entry name="empty"/>
    </params>)");
  // Loading adds to what the collection holds. A repeated name takes the later value, so speed
  // ends at 2; a missing attribute reads as empty, and the element's own name plays no part.
  ParamCollection collection("kept:1");
  xmlLoader::load(collection, "params.xml");
  EXPECT_EQ(
      (std::map<std::string, std::string>(collection)),
      (std::map<std::string, std::string>{{"kept", "1"}, {"speed", "2"}, {"", "nameless"}, {"empty", ""}}));

  xmlLoader::load(collection, "missing.xml");
  EXPECT_EQ(collection.size(), 4u);
  EXPECT_EQ(warningsWith("cannot load xmlfile by path [missing.xml]"), 1);
}

}  // namespace
}  // namespace scarecrow
