/*
 * Checks how the view fits a fixed design area to window frames of different shapes, and how the
 * content scale turns picture pixels into points. Each frame case gets an engine of its own, draws
 * marks at the corners of the area that should be visible, and then looks for them at the corners
 * of the frame.
 */
#include "platform/app/view.h"

#include <gtest/gtest.h>

#include "platform/graphics/texture_cache.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing_support::Pixel;
using testing_support::TestEngine;

// A window size in pixels, and the part of the design area, in points, that it should show.
struct FrameCase {
  Size frame;
  Rect visible;
};

void PrintTo(const FrameCase& frameCase, std::ostream* out) {
  *out << frameCase.frame.width << "x" << frameCase.frame.height;
}

// The test engine's design area is 1000 x 1334.
class Frames : public testing::TestWithParam<FrameCase> {
 protected:
  TestEngine engine{{.frame = GetParam().frame}};
};

TEST_P(Frames, ShowTheMiddleOfTheDesignAreaWithNoBorder) {
  const auto scene = make<Scene>();
  const Rect expected = GetParam().visible;
  scene->addChild(square({{0, 0}, {1000, 1334}}, {1, 0, 0, 1}));
  scene->addChild(square({expected.origin, {10, 10}}, {0, 1, 0, 1}));
  scene->addChild(square({expected.farCorner() - Vec2(10, 10), {10, 10}}, {0, 0, 1, 1}));
  engine.show(scene);
  engine.draw();

  const Rect visible = View::get().visibleArea();
  EXPECT_NEAR(visible.origin.x, expected.origin.x, 0.1f);
  EXPECT_NEAR(visible.origin.y, expected.origin.y, 0.1f);
  EXPECT_NEAR(visible.size.width, expected.size.width, 0.1f);
  EXPECT_NEAR(visible.size.height, expected.size.height, 0.1f);

  const auto [width, height] = GetParam().frame;
  EXPECT_EQ(engine.pixel(0, 0), kGreen);
  EXPECT_EQ(engine.pixel(static_cast<int>(width) - 1, static_cast<int>(height) - 1), kBlue);
  EXPECT_EQ(engine.pixel(static_cast<int>(width) / 2, static_cast<int>(height) / 2), kRed);
  const Vec2 middle = View::get().toWorld(View::get().toPixels({500, 667}));
  EXPECT_NEAR(middle.x, 500, 0.01f);
  EXPECT_NEAR(middle.y, 667, 0.01f);
}

// The larger of the two ratios sets the scale, so the frame is filled and the excess is cut evenly
// from both sides. For 750 x 1334 that is max(0.75, 1) = 1: 750 points of width remain, and (1000
// - 750) / 2 = 125 are cut on each side.
INSTANTIATE_TEST_SUITE_P(, Frames,
                         testing::Values(FrameCase{{750, 1334}, {{125, 0}, {750, 1334}}},
                                         FrameCase{{375, 667}, {{125, 0}, {750, 1334}}},
                                         FrameCase{{1500, 2001}, {{0, 0}, {1000, 1334}}},
                                         FrameCase{{1334, 750}, {{0, 385.86f}, {1000, 562.23f}}}),
                         [](const testing::TestParamInfo<FrameCase>& param) {
                           // GoogleTest takes letters, digits and underscores in a name, so the
                           // sizes are cut to whole numbers.
                           const Size frame = param.param.frame;
                           return std::to_string(static_cast<int>(frame.width)) + "x" +
                                  std::to_string(static_cast<int>(frame.height));
                         });

TEST(ContentScale, MeasuresPicturesInPointsOfTheDesignArea) {
  TestEngine engine;
  engine.folder().write("wide.png", pngOf({{kRed, kGreen, kBlue, kRed}, {kRed, kGreen, kBlue, kRed}}));
  engine.show(make<Scene>());
  // Half a pixel to a point, so the 4 x 2 pixels measure 4 / 0.5 = 8 by 2 / 0.5 = 4 points.
  View::get().setContentScale(0.5f);
  const auto sprite = make<Sprite>(SpriteFrame::fromFile("wide.png"));
  EXPECT_EQ(sprite->contentSize(), (Size{8, 4}));
}

}  // namespace
}  // namespace platform
