/*
 * Checks which part of a picture a progress timer shows, as a clockwise sector and as a growing
 * bar. One green timer stays in the fixture's scene, and quarters() reads a point in each of its
 * quarters from a fresh frame. Each case sets every property it depends on, since the timer keeps
 * them from one case to the next.
 */
#include "platform/scene/progress_timer.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing_support::TestEngine;

constexpr Vec2 kCentre{500, 600};
constexpr float kHalfSide = 100;

struct ProgressTimers : testing::Test {
  ProgressTimers() {
    engine.folder().write("bar.png", pngOf({{kGreen}}));
    engine.show(scene);
    // Made here rather than at its declaration, because the picture must be in the folder before
    // it is loaded.
    timer = make<ProgressTimer>(make<Sprite>(SpriteFrame::fromFile("bar.png")));
    timer->setPosition(kCentre);
    // Stretches the one-pixel picture to 200 by 200, so the samples 50 from the centre each way
    // fall in mid-quarter.
    timer->setScale(2 * kHalfSide);
    scene->addChild(timer);
  }

  // "#" where the picture shows, at the middles of the four quarters, read clockwise from the top right.
  std::string quarters() {
    engine.draw();
    std::string shown;
    for (const Vec2 direction : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
      shown += engine.pixelAt(kCentre + direction * kHalfSide / 2.0f) == kGreen ? '#' : '.';
    }
    return shown;
  }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
  IntrusivePtr<ProgressTimer> timer;
};

TEST_F(ProgressTimers, SweepASectorClockwiseFromTwelveOClock) {
  const struct {
    float percentage;
    bool reversed;
    // The samples lie at 45, 135, 225 and 315 degrees, which a sweep passes at 12.5, 37.5, 62.5
    // and 87.5 percent: 30 shows one quarter and 80 three. Reversed, 30 reaches the top left
    // first. Values outside 0 to 100 act as the nearer limit.
    const char* shown;
  } cases[] = {
      {0, false, "...."},  {20, false, "#..."},  {30, false, "#..."},  {50, false, "##.."},
      {80, false, "###."}, {100, false, "####"}, {150, false, "####"}, {-5, false, "...."},
      {30, true, "...#"},  {60, true, "..##"},
  };
  for (const auto& [percentage, reversed, shown] : cases) {
    SCOPED_TRACE(testing::Message() << percentage << "%" << (reversed ? " reversed" : ""));
    timer->setReversed(reversed);
    timer->setPercentage(percentage);
    EXPECT_EQ(quarters(), shown);
  }
}

TEST_F(ProgressTimers, GrowABarFromItsMidpoint) {
  const struct {
    Vec2 midpoint;
    // An axis with rate 1 follows the percentage and one with rate 0 stays at full length. So {1,
    // 1} at 50 from the bottom left corner shows one quarter, and {0, 0} shows the whole picture
    // even at 0.
    Vec2 changeRate;
    float percentage;
    const char* shown;
  } cases[] = {
      {{0, 0.5f}, {1, 0}, 50, "..##"}, {{0, 0.5f}, {1, 0}, 100, "####"}, {{1, 0.5f}, {1, 0}, 50, "##.."},
      {{0.5f, 0}, {0, 1}, 50, ".##."}, {{0.5f, 1}, {0, 1}, 50, "#..#"},  {{0, 0}, {1, 1}, 50, "..#."},
      {{0, 0.5f}, {0, 0}, 0, "####"},  {{0, 0.5f}, {1, 0}, 0, "...."},
  };
  timer->setType(ProgressTimer::Type::kBar);
  for (const auto& [midpoint, changeRate, percentage, shown] : cases) {
    SCOPED_TRACE(testing::Message() << "from " << midpoint.x << ", " << midpoint.y << " at " << percentage);
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(changeRate);
    timer->setPercentage(percentage);
    EXPECT_EQ(quarters(), shown);
  }
}

}  // namespace
}  // namespace platform
