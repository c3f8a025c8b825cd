/*
 * Checks draw order, opacity, colour and visibility in the node tree by reading pixels back from
 * the screen. Tests build small trees of coloured squares in the fixture's scene, and drawnAt()
 * draws a fresh frame before each reading, so changes between two readings show up. Two
 * overlapping squares give three telling places: the left one alone, both, and the right one
 * alone.
 */
#include "platform/scene/node.h"

#include <gtest/gtest.h>

#include "platform/scene/scene.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing_support::Pixel;
using testing_support::TestEngine;

// Spans 300 to 500 across, and the next square 400 to 600. They share 400 to 500, where x = 450
// lies; 350 is in the left one alone and 550 in the right one alone.
constexpr Rect kLeftHalf{{300, 500}, {200, 200}};
constexpr Rect kOverlap{{400, 500}, {200, 200}};
constexpr Vec2 kInBoth{450, 600};
constexpr Vec2 kOnlyLeft{350, 600};

struct Nodes : testing::Test {
  Nodes() { engine.show(scene); }

  Pixel drawnAt(Vec2 point) {
    engine.draw();
    return engine.pixelAt(point);
  }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
};

TEST_F(Nodes, SiblingsAreDrawnByLocalZOrderAndThenInTheOrderAdded) {
  const struct {
    int redZ;
    int greenZ;
    // Green is added second, so it wins whenever the orders are equal, at -3 as at 0; otherwise
    // the higher order wins.
    Pixel onTop;
  } cases[] = {{0, 0, kGreen}, {1, 0, kRed}, {0, -1, kRed}, {-3, -3, kGreen}, {-1, -2, kRed}};
  for (const auto& [redZ, greenZ, onTop] : cases) {
    SCOPED_TRACE(testing::Message() << "red at " << redZ << ", green at " << greenZ);
    const auto red = square(kLeftHalf, {1, 0, 0, 1});
    const auto green = square(kOverlap, {0, 1, 0, 1});
    scene->addChild(red, redZ);
    scene->addChild(green, greenZ);
    EXPECT_EQ(drawnAt(kInBoth), onTop);
    EXPECT_EQ(drawnAt(kOnlyLeft), kRed);
    red->removeFromParent();
    green->removeFromParent();
  }
}

TEST_F(Nodes, AChangedZOrderReordersAtOnceAndChildrenBelowZeroLieUnderTheirParent) {
  const auto red = square(kLeftHalf, {1, 0, 0, 1});
  const auto green = square(kOverlap, {0, 1, 0, 1});
  scene->addChild(red);
  scene->addChild(green);
  red->setLocalZOrder(1);
  EXPECT_EQ(drawnAt(kInBoth), kRed);

  const auto blue = square(kOverlap, {0, 0, 1, 1});
  // Blue goes under red but, as part of red's subtree at order 1, still over green at order 0.
  // That is why x = 550, outside red, shows blue.
  red->addChild(blue, -1);
  EXPECT_EQ(drawnAt(kInBoth), kRed);
  EXPECT_EQ(drawnAt({550, 600}), kBlue);
  // From zero up a child is drawn after its parent, so blue now covers red.
  blue->setLocalZOrder(0);
  EXPECT_EQ(drawnAt(kInBoth), kBlue);
}

TEST_F(Nodes, OpacityBlendsWithWhatLiesBelowAndCascadesOnlyWhenAsked) {
  const struct {
    std::uint8_t parentOpacity;
    bool cascades;
    std::uint8_t childOpacity;
    float fillAlpha;
    // The product of the child's opacity, the fill's alpha and, only if it cascades, the parent's
    // opacity. With 128, 128 and 1 it is about 0.5 * 0.5 = 0.25; without cascading, a parent at
    // 128 leaves 1.
    float greenShare;
  } cases[] = {
      {255, false, 255, 1, 1},       {255, false, 128, 1, 0.5f}, {128, false, 255, 1, 1},
      {128, true, 255, 1, 0.5f},     {128, true, 128, 1, 0.25f}, {255, true, 255, 0.5f, 0.5f},
      {128, true, 255, 0.5f, 0.25f}, {0, true, 255, 1, 0},
  };
  // An opaque red backdrop, added first so that it lies under every case; what green does not
  // cover shows as red.
  scene->addChild(square({{0, 0}, {1000, 1334}}, {1, 0, 0, 1}));
  for (const auto& [parentOpacity, cascades, childOpacity, fillAlpha, greenShare] : cases) {
    // The plus signs turn the bytes into ints, which would otherwise print as characters.
    SCOPED_TRACE(testing::Message() << "parent " << +parentOpacity << (cascades ? " cascading" : "")
                                    << ", child " << +childOpacity << ", fill " << fillAlpha);
    const auto parent = make<Node>();
    parent->setOpacity(parentOpacity);
    parent->setCascadesOpacity(cascades);
    const auto child = square(kLeftHalf, {0, 1, 0, fillAlpha});
    child->setOpacity(childOpacity);
    parent->addChild(child);
    scene->addChild(parent);

    const auto share = [&](float fraction) { return static_cast<std::uint8_t>(std::lround(255 * fraction)); };
    // A share of 0.25 expects red 191 and green 64. The tolerance of 2 takes up 128 / 255 not
    // being quite a half, and rounding to bytes.
    EXPECT_PRED3(near, drawnAt(kOnlyLeft), (Pixel{share(1 - greenShare), share(greenShare), 0, 255}), 2);
    parent->removeFromParent();
  }
}

TEST_F(Nodes, ColourCascadesDownTheTreeAndFollowsLaterChanges) {
  const auto parent = make<Node>();
  const auto child = square(kLeftHalf, {1, 1, 1, 1});
  const auto grandchild = square(kOverlap, {1, 1, 1, 1});
  parent->setCascadesColor(true);
  child->setCascadesColor(true);
  child->addChild(grandchild);
  parent->addChild(child);
  scene->addChild(parent);

  // Set after the tree is built, so the colour has to reach nodes already attached, two levels
  // down.
  parent->setColor({255, 0, 255});
  EXPECT_EQ(drawnAt(kOnlyLeft), kMagenta);
  EXPECT_EQ(drawnAt({550, 600}), kMagenta);
  // Colours multiply by channel: (255, 0, 255) with (0, 255, 255) leaves (0, 0, 255).
  child->setColor({0, 255, 255});
  EXPECT_EQ(drawnAt(kOnlyLeft), kBlue);
  EXPECT_EQ(drawnAt({550, 600}), kBlue);

  // Cuts off the grandchild alone, which turns white; the child is still tinted by the parent
  // until that stops cascading too, and then shows its own cyan.
  child->setCascadesColor(false);
  EXPECT_EQ(drawnAt({550, 600}), kOpaqueWhite);
  parent->setCascadesColor(false);
  EXPECT_EQ(drawnAt(kOnlyLeft), kCyan);
}

TEST_F(Nodes, AHiddenNodeHidesItsChildren) {
  const auto parent = square(kLeftHalf, {1, 0, 0, 1});
  parent->addChild(square(kOverlap, {0, 1, 0, 1}));
  scene->addChild(parent);
  parent->setVisible(false);
  EXPECT_EQ(drawnAt(kOnlyLeft), kOpaqueBlack);
  // This point lies outside the parent's square, so the black shows that the child itself was not
  // drawn.
  EXPECT_EQ(drawnAt({550, 600}), kOpaqueBlack);
}

}  // namespace
}  // namespace platform
