#include "platform/app/stage.h"

#include <gmock/gmock.h>

#include "platform/scene/draw_node.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using testing_support::Pixel;
using testing_support::TestEngine;

IntrusivePtr<Node> square(Rect area, Rgba color) {
  auto shape = make<DrawNode>();
  const Vec2 a = area.origin;
  const Vec2 c = a + area.size.extent();
  shape->drawPolygon({a, {c.x, a.y}, c, {a.x, c.y}}, color, 0, color);
  return shape;
}

TEST(Stage, DrawsTheRunningSceneAndFadesThroughBlackToTheNext) {
  TestEngine engine;
  auto first = make<Scene>();
  first->addChild(square({{0, 0}, {1000, 1334}}, {1, 0, 0, 1}));
  engine.show(first);
  engine.draw();
  EXPECT_EQ(engine.pixelAt({500, 667}), (Pixel{255, 0, 0, 255}));

  auto second = make<Scene>();
  second->addChild(square({{0, 0}, {1000, 1334}}, {0, 0, 1, 1}));
  Stage::get().replace(second, 1.0f);
  engine.advance(0.5f);
  EXPECT_EQ(engine.pixelAt({500, 667}), (Pixel{0, 0, 0, 255}));
  engine.advance(0.6f);
  EXPECT_EQ(Stage::get().runningScene(), second.get());
  EXPECT_EQ(engine.pixelAt({500, 667}), (Pixel{0, 0, 255, 255}));
}

}  // namespace
}  // namespace platform
