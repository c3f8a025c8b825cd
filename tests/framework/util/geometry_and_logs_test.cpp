/*
 * Compares the plane geometry helpers with values worked out by hand, then checks what the two log
 * writers let through. The geometry tests need no engine and share nothing. For the logs,
 * LoggingHost collects warnings and console lines, while a temporary folder made the current one
 * receives log.txt.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/util/logging.h"
#include "framework/util/plane_geometry.h"
#include "platform/scene/node.h"
#include "support/logging_host.h"
#include "support/temp_folder.h"

namespace scarecrow {
namespace {

using platform::Vec2;
using ::testing::ElementsAre;

TEST(PlaneGeometry, MeasuresAnglesClockwise) {
  EXPECT_FLOAT_EQ(getAngle({1, 0}, {0, 1}), -90);
  EXPECT_FLOAT_EQ(getAngle({0, 1}, {1, 0}), 90);
  // With y pointing up, +x to +y is a counter-clockwise quarter turn, hence -90. The direction of
  // (-1, 0) comes out as -180, not 180.
  EXPECT_FLOAT_EQ(getDirectionByVector({0, 1}), -90);
  EXPECT_FLOAT_EQ(getDirectionByVector({-1, 0}), -180);
}

TEST(PlaneGeometry, MeasuresDistancesToLinesAndSegments) {
  EXPECT_FLOAT_EQ(getDistance({15, 3}, {0, 0}, {10, 0}), 3);
  // The foot of the perpendicular is at x = 15, past the end at 10, so the segment answers with a
  // marker where the endless line gives 3. Note that this function takes the point last,
  // getDistance takes it first.
  EXPECT_FLOAT_EQ(distanse_pointToLineSegment({0, 0}, {10, 0}, {15, 3}), kBeyondSegment);
  EXPECT_FLOAT_EQ(distanse_pointToLineSegment({0, 0}, {10, 0}, {5, 3}), 3);
  EXPECT_FLOAT_EQ(distanse_pointToLineSegment({0, 0}, {10, 0}, {10, -4}), 4);
  // A line of one point is that point.
  EXPECT_FLOAT_EQ(getDistance({3, 4}, {0, 0}, {0, 0}), 5);
  EXPECT_FLOAT_EQ(distanse_pointToLineSegment({0, 0}, {0, 0}, {3, 4}), 5);
}

TEST(PlaneGeometry, PlacesPointsOnCircles) {
  // The leftover point shows that a call replaces the contents: four points come back, not five.
  std::vector<Vec2> points{{7, 7}};
  computePointsByRadius(points, 10, 4, 90);
  // Four points lie 360 / 4 = 90 degrees apart, counter-clockwise from the start angle of 90.
  const Vec2 expected[] = {{0, 10}, {-10, 0}, {0, -10}, {10, 0}};
  ASSERT_EQ(points.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(points[i].x, expected[i].x, 1e-4);
    EXPECT_NEAR(points[i].y, expected[i].y, 1e-4);
  }
  computePointsByRadius(points, 10, 0, 0);
  EXPECT_TRUE(points.empty());

  for (int i = 0; i < 50; ++i) {
    EXPECT_NEAR(glm::distance(getRandPointInPlace({5, 5}, 3), Vec2(5, 5)), 3, 1e-4);
  }
}

TEST(PlaneGeometry, RoutesANodeThroughItsPoints) {
  const ActionPtr route = createRouteAction({{0, 0}, {30, 40}, {30, 0}}, 10);
  ASSERT_TRUE(route);
  // The legs are 50 and 40 long, so at 10 units a second they take 5 + 4 seconds.
  EXPECT_FLOAT_EQ(route->duration(), 9);
  const auto node = platform::make<platform::Node>();
  route->start(*node);
  route->step(5);
  EXPECT_EQ(node->position(), Vec2(30, 40));
  route->step(2);
  EXPECT_EQ(node->position(), Vec2(30, 20));
  EXPECT_FALSE(createRouteAction({{1, 1}}, 10));
}

TEST(LogOnce, WritesEachDistinctMessageOnceAndNeverTakesItForAFormat) {
  testing_support::LoggingHost logs;
  log_once("node [%s] is %d", "a", 1);
  log_once("node [%s] is %d", "a", 1);
  log_once("node [%s] is %d", "b", 1);
  log_once("%s", "100% %n sure");
  EXPECT_THAT(logs.warnings, ElementsAre("node [a] is 1", "node [b] is 1", "100% %n sure"));

  const std::string huge(20000, 'x');
  log_once("%s", huge.c_str());
  ASSERT_EQ(logs.warnings.size(), 4u);
  EXPECT_EQ(logs.warnings.back(), std::string(16380, 'x'));
  // All of it on the debug console.
  EXPECT_EQ(
      std::ranges::count(logs.lines, platform::LogLevel::kDebug, &decltype(logs.lines)::value_type::first),
      4);
}

TEST(FileLog, AppendsToTheLogInTheCurrentFolder) {
  const testing_support::TempFolder folder;
  const auto previous = std::filesystem::current_path();
  // The current folder belongs to the whole process, so it is put back before anything is checked.
  std::filesystem::current_path(folder.path());
  fileLog("a");
  fileLog("b");
  std::filesystem::current_path(previous);
  EXPECT_EQ(folder.read("log.txt"), "ab");
}

}  // namespace
}  // namespace scarecrow
