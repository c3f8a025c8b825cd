/*
 * Checks the conversions between text and points, sizes, rectangles, vectors, colours, booleans,
 * numbers and blends, together with splitting and the resolution suffix. Most tests run a table of
 * texts against expected values, with malformed and out of range input beside the ordinary rows.
 * Points depend on the design area, 1000 x 1334 here, which is fixed by the first point read in a
 * process, so that rule is tested in a process of its own.
 */
#include "framework/text/converters.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <list>

#include "framework/core/on_stage.h"
#include "platform/app/view.h"

namespace scarecrow {
namespace {

using platform::BlendFactor;
using platform::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Converters = OnStage;

TEST_F(Converters, ReadPointsWithAndWithoutTheirDesignAreaPrefixes) {
  // "frame:" multiplies by the design area, so 0.5x0.5 is 500x667, while the edge prefixes add to
  // it: halftop:1x-1 is 500+1 and 1334-1. The prefix nearest the numbers applies first. In the
  // long row right:-1 becomes 999, which each "frame:" then multiplies by 1000 until it stops at
  // FLT_MAX; in the other order x would be negative. "0x10" is the point 0, 10 and not a
  // hexadecimal number.
  const struct {
    const char* text;
    Vec2 point;
  } cases[] = {
      {"100x200", {100, 200}},
      {"frame:0.5x0.5", {500, 667}},
      {"right:-50x20", {950, 20}},
      {"top:10x-10", {10, 1324}},
      {"righttop:-100x-100", {900, 1234}},
      {"halfbottom:0x50", {500, 50}},
      {"halftop:1x-1", {501, 1333}},
      {"lefthalf:20x0", {20, 667}},
      {"righthalf:0x1", {1000, 668}},
      {"right:top:0x0", {1000, 1334}},
      {"7", {0, 0}},
      {"x5", {0, 5}},
      {"-5x", {-5, 0}},
      {"0x10", {0, 10}},
      {"10xframe:1", {10, 0}},
      {"", {0, 0}},
      {"1.5e1x7px", {15, 7}},
      {"frame:frame:frame:frame:frame:frame:frame:frame:frame:frame:frame:frame:frame:right:-1x1",
       {FLT_MAX, FLT_MAX}},
  };
  for (const auto& [text, point] : cases) EXPECT_EQ(strToPoint(text), point) << text;

  EXPECT_EQ(strToSize("frame:1x1"), (platform::Size{1000, 1334}));
  EXPECT_EQ(strToSize("600x-120"), (platform::Size{600, -120}));
}

TEST(DesignSize, IsReadAtTheFirstPointOfTheProcessWhateverItsText) {
  // A new process, in which no point has been read yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto readAfterAChange = [] {
    bool kept = false;
    {
      // Ends before the process does, and takes its folder with it.
      testing_support::TestEngine engine;
      engine.show(platform::make<platform::Scene>());
      // This text has no prefix and needs no design area, yet reading it fixes the size for the
      // process.
      strToPoint("1x1");
      platform::View::get().setDesignSize({500, 500});
      // The top right corner would be 500x500 if the change had been taken up.
      kept = strToPoint("right:top:0x0") == Vec2(1000, 1334);
    }
    // The exit code is the only result that the parent process sees.
    std::_Exit(kept ? 0 : 1);
  };
  EXPECT_EXIT(readAfterAChange(), testing::ExitedWithCode(0), "");
}

TEST_F(Converters, ReadRectanglesVectorsColoursAndBooleans) {
  EXPECT_EQ(strToRect("0x0"), (platform::Rect{{0, 0}, {0, 0}}));
  // A third pair is ignored. Prefixes work in the size as well, so right:0x0 is 1000 wide.
  EXPECT_EQ(strToRect("1x2,3x4,5x6"), (platform::Rect{{1, 2}, {3, 4}}));
  EXPECT_EQ(strToRect("frame:0.5x0,right:0x0"), (platform::Rect{{500, 0}, {1000, 0}}));

  // The last number given fills the components that are missing, and a fourth number is ignored.
  EXPECT_EQ(strToVec3("5"), platform::Vec3(5, 5, 5));
  EXPECT_EQ(strToVec3("1x2"), platform::Vec3(1, 2, 2));
  EXPECT_EQ(strToVec3("1x0x5"), platform::Vec3(1, 0, 5));
  EXPECT_EQ(strToVec3("500x300x100x9"), platform::Vec3(500, 300, 100));

  // The first six characters must all be hexadecimal digits, and what follows them is ignored.
  // Anything else gives white, including a sign or the x of "0x".
  const struct {
    const char* text;
    platform::Color color;
  } colours[] = {
      {"", platform::kWhite},       {"ff8000", {255, 128, 0}},    {"FF8000", {255, 128, 0}},
      {"0000FFzz", {0, 0, 255}},    {"FF80", platform::kWhite},   {"GG0000", platform::kWhite},
      {"-10000", platform::kWhite}, {"0x1234", platform::kWhite},
  };
  for (const auto& [text, color] : colours) EXPECT_EQ(strToColor3B(text), color) << text;

  for (const char* yes : {"yes", "Yes", "true", "True"}) EXPECT_TRUE(strToBool(yes)) << yes;
  for (const char* no : {"YES", "TRUE", "1", "", "no", " yes"}) EXPECT_FALSE(strToBool(no)) << no;
}

TEST(NumberTexts, ReadAsTheCLibraryDoesAndStopAtTheLimitsWhenOutOfRange) {
  // Whole numbers are read as decimal digits only, so "0x10" stops at the x and "1e300" at the e,
  // while the float reading takes both in full. A nan becomes 0.
  const struct {
    const char* text;
    int whole;
    float number;
  } cases[] = {
      {"42", 42, 42},
      {"2.9", 2, 2.9f},
      {"abc", 0, 0},
      {"", 0, 0},
      {"  -7px", -7, -7},
      {"0x10", 0, 16},
      {"99999999999999999999", INT_MAX, 1e20f},
      {"-99999999999999999999", INT_MIN, -1e20f},
      {"1e300", 1, FLT_MAX},
      {"-1e300", -1, -FLT_MAX},
      {"nan", 0, 0},
  };
  for (const auto& [text, whole, number] : cases) {
    EXPECT_EQ(strToInt(text), whole) << text;
    EXPECT_FLOAT_EQ(strToFloat(text), number) << text;
  }
}

TEST(NumberTexts, AreWrittenWholeHoweverLongTheNumber) {
  EXPECT_EQ(boolToStr(true), "yes");
  EXPECT_EQ(boolToStr(false), "no");
  EXPECT_EQ(intToStr(INT_MIN), "-2147483648");
  // Rounded to the nearest whole number, with the tie 2.5 going to the even 2, and not cut off, as
  // -3.7 shows.
  EXPECT_EQ(doubleToStr(2.5), "2");
  EXPECT_EQ(doubleToStr(-3.7), "-4");
  EXPECT_EQ(floatToStr(2.0f), "2.00");
  EXPECT_EQ(floatToStr2(1.5f), "1.500000");

  // Far longer than the 31 characters that a scratch buffer once held.
  const std::string huge = doubleToStr(-DBL_MAX);
  // A sign and 309 digits.
  EXPECT_EQ(huge.size(), 310u);
  EXPECT_TRUE(huge.starts_with("-17976931348623157")) << huge;
  EXPECT_EQ(floatToStr2(FLT_MAX), "340282346638528859811704183484516925440.000000");
}

TEST(ValueTexts, ReadBackWhatIsWrittenToTwoDecimals) {
  EXPECT_EQ(pointToStr({1, 2.5f}), "1.00x2.50");
  EXPECT_EQ(sizeToStr({600, -120}), "600.00x-120.00");
  EXPECT_EQ(rectToStr({{0, 0}, {10, 20}}), "0.00x0.00,10.00x20.00");
  // 3.25 survives because two decimals hold it exactly; a finer value would come back rounded.
  EXPECT_EQ(strToSize(sizeToStr({3.25f, 4})), (platform::Size{3.25f, 4}));
}

TEST(BlendTexts, NameTheFourBlendsAndReadAnyOtherAsNoBlending) {
  testing_support::TestEngine engine;
  for (const char* name : {"additive", "disable", "alphapremultiplied", "alphanonpremultiplied"}) {
    EXPECT_EQ(blendFuncToStr(strToBlendFunc(name)), name);
  }
  EXPECT_EQ(strToBlendFunc("additive"), (platform::Blend{BlendFactor{0x302}, BlendFactor{1}}));
  EXPECT_EQ(strToBlendFunc("alphapremultiplied"), (platform::Blend{BlendFactor{1}, BlendFactor{0x303}}));
  // Has to come before the unknown name below, which adds a warning.
  EXPECT_THAT(engine.warnings(), IsEmpty());

  // Names are matched with their case. The percent signs must reach the warning unchanged, so the
  // text may not serve as a format.
  EXPECT_EQ(strToBlendFunc("Additive %s%n"), platform::kNoBlend);
  EXPECT_THAT(engine.warnings(),
              ElementsAre("Warning: strToBlendFunc not know blending by string [Additive %s%n]"));
  EXPECT_EQ(blendFuncToStr({BlendFactor{1}, BlendFactor{1}}), "");
}

TEST(Split, KeepsEmptyPiecesButNoneAfterAFinalDelimiter) {
  // A delimiter ends a piece, so "," has one empty piece and an empty text has none.
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}}, {"a,b,", {"a", "b"}}, {",", {""}}, {"", {}},
      {"abc", {"abc"}},
  };
  for (const auto& [text, pieces] : cases) {
    std::vector<std::string> found;
    split(found, text, ',');
    EXPECT_EQ(found, pieces) << text;
  }

  // Pieces are added behind what the container already holds.
  std::list<std::string> list{"kept"};
  split(list, "x/y", '/');
  EXPECT_THAT(list, ElementsAre("kept", "x", "y"));
}

TEST(ResolutionSuffix, IsEmptyUntilSet) {
  // Nothing here sets the suffix back, so this relies on no earlier test in the process having set
  // it.
  EXPECT_EQ(getResolutionSuffix(), "");
  setResolutionSuffix("-midres");
  EXPECT_EQ(getResolutionSuffix(), "-midres");
}

}  // namespace
}  // namespace scarecrow
