/*
 * Draws a layer that clips part of its content to a rectangular window and reads pixels back to
 * see what shows. Such a layer keeps two groups of children: those given to addChild are clipped,
 * while those given to addChildNotScissor are its own and are drawn whole beneath them. Further
 * tests cover how each group is listed, found, faded and tinted, and which touches count as inside
 * the window.
 */
#include "framework/ui/scissor.h"

#include <gmock/gmock.h>

#include "platform/scene/layer.h"
#include "platform/scene/scene.h"
#include "shapes.h"

namespace scarecrow {
namespace {

using platform::Rgba;
using testing_ui::kBlack;
using testing_ui::kBlue;
using testing_ui::kGreen;
using testing_ui::kRed;
using testing_ui::square;

using ClippedLayer = Scissor<platform::Layer>;

class Clipping : public testing::Test {
 protected:
  Clipping() { engine.show(scene); }

  // A clipped layer at (300, 300) whose content fills (0, 0) to (400, 400) in red, over a blue square
  // of its own that covers the same, and whose window is 100 to 200 each way.
  IntrusivePtr<ClippedLayer> clippedLayer() {
    auto layer = make<ClippedLayer>();
    layer->setPosition({300, 300});
    layer->addChild(square({400, 400}, {1, 0, 0, 1}), 10);
    // The blue square has the higher order, 20 against 10, yet lies under the red one: order
    // counts within a group, not between the two.
    layer->addChildNotScissor(square({400, 400}, {0, 0, 1, 1}), 20);
    layer->setScissorRect({{100, 100}, {100, 100}});
    layer->setScissorEnabled(true);
    return layer;
  }

  // Draws a fresh frame before reading, so a change made just before the call is already in the
  // pixel.
  testing_support::Pixel at(Vec2 world) {
    engine.draw();
    return engine.pixelAt(world);
  }

  testing_support::TestEngine engine;
  IntrusivePtr<platform::Scene> scene = make<platform::Scene>();
};

TEST_F(Clipping, ClippedContentIsDrawnInsideItsWindowOverTheLayersOwnChildren) {
  const auto layer = clippedLayer();
  scene->addChild(layer);
  // The layer's place plus its window gives 400 to 500 each way in the world. Red shows there,
  // blue in the rest of 300 to 700, and black beyond.
  EXPECT_EQ(at({450, 450}), kRed);
  EXPECT_EQ(at({405, 495}), kRed);
  EXPECT_EQ(at({350, 350}), kBlue);
  EXPECT_EQ(at({550, 450}), kBlue);
  EXPECT_EQ(at({800, 800}), kBlack);

  layer->setScissorEnabled(false);
  EXPECT_EQ(at({350, 350}), kRed);
  EXPECT_EQ(at({690, 690}), kRed);
}

TEST_F(Clipping, TheWindowMovesWithTheLayerButKeepsItsSizeWhenScaled) {
  const auto layer = clippedLayer();
  scene->addChild(layer);
  layer->setScale(2);  // The window's corner is now at (500, 500), but it is still 100 across.
  EXPECT_EQ(at({550, 550}), kRed);
  // Had the window grown with the layer, it would reach from 500 to 700 and this point would be
  // red.
  EXPECT_EQ(at({650, 650}), kBlue);
}

// The outer window covers 400 to 500 in the world and the inner one 450 to 550, so green is left
// only from 450 to 500. At 525 the outer window cuts off red and green alike.
TEST_F(Clipping, AnInnerWindowClipsToWhereItMeetsTheOuterOne) {
  const auto outer = clippedLayer();
  scene->addChild(outer);
  auto inner = make<ClippedLayer>();
  inner->addChild(square({1000, 1000}, {0, 1, 0, 1}));
  inner->setScissorRect({{150, 150}, {100, 100}});
  inner->setScissorEnabled(true);
  outer->addChild(inner, 30);

  EXPECT_EQ(at({475, 475}), kGreen);
  EXPECT_EQ(at({425, 425}), kRed);
  EXPECT_EQ(at({525, 525}), kBlue);
  EXPECT_EQ(at({800, 800}), kBlack);

  // The inner window now covers 600 to 700, clear of the outer one. An empty overlap has to hide
  // the content, not lift the clipping.
  inner->setScissorRect({{300, 300}, {100, 100}});  // It misses the outer window, and shows nothing.
  for (const Vec2 point : {Vec2(450, 450), Vec2(650, 650), Vec2(750, 750)}) {
    const auto pixel = at(point);
    EXPECT_NE(pixel, kGreen) << point.x;
  }
  EXPECT_EQ(at({450, 450}), kRed);
}

// Listing and counting see only the clipped children, while lookup by tag or name sees only the
// layer's own.
TEST_F(Clipping, ClippedChildrenAreListedAndFoundApartFromTheLayersOwn) {
  auto layer = make<ClippedLayer>();
  const auto clipped = make<Node>();
  layer->addChild(clipped, 3, "clipped");
  layer->addChildNotScissor(make<Node>(), 1, 7);
  layer->addChildNotScissor(make<Node>(), 2, "frame");
  layer->addChildNotScissor(make<Node>());
  EXPECT_EQ(layer->getChildrenCount(), 1U);
  EXPECT_EQ(layer->getChildren().front(), clipped);
  EXPECT_EQ(clipped->localZOrder(), 3);
  EXPECT_NE(layer->getChildByTag(7), nullptr);
  EXPECT_NE(layer->getChildByName("frame"), nullptr);
  EXPECT_EQ(layer->getChildByName("clipped"), nullptr);

  layer->addChild(make<Node>(), 0, 9);
  EXPECT_EQ(layer->getChildrenCount(), 2U);
  EXPECT_EQ(layer->getChildByTag(9), nullptr);
}

TEST_F(Clipping, OpacityReachesAllChildrenAndColourOnlyTheLayersOwn) {
  constexpr platform::Color kTint{255, 0, 0};
  auto layer = make<ClippedLayer>();
  const auto clipped = make<Node>();
  const auto own = make<Node>();
  layer->addChild(clipped);
  layer->addChildNotScissor(own);
  scene->addChild(layer);

  layer->setOpacity(128);
  layer->setColor(kTint);
  EXPECT_EQ(clipped->displayedOpacity(), 128);
  EXPECT_EQ(own->displayedOpacity(), 128);
  EXPECT_EQ(own->displayedColor(), kTint);
  EXPECT_EQ(clipped->displayedColor(), platform::kWhite);

  // Opacities multiply down the tree: 128 x 128 / 255 is about 64.
  scene->setCascadesOpacity(true);
  scene->setOpacity(128);
  EXPECT_EQ(layer->displayedOpacity(), 64);
  EXPECT_EQ(clipped->displayedOpacity(), 64);
}

// Points are in the layer's own coordinates, so its place at (300, 300) plays no part. The edges
// at 100 and 200 count as outside.
TEST_F(Clipping, ATouchCountsOnlyStrictlyInsideTheWindow) {
  const auto layer = clippedLayer();
  const struct {
    Vec2 point;
    bool inside;
  } cases[] = {{{150, 150}, true},  {{100.5f, 199.5f}, true}, {{100, 150}, false},
               {{200, 150}, false}, {{150, 250}, false},      {{50, 50}, false}};
  for (const auto& [point, inside] : cases) {
    EXPECT_EQ(layer->checkTouchInScissorArea(point), inside) << point.x << "," << point.y;
  }
}

}  // namespace
}  // namespace scarecrow
