#pragma once

#include "platform/scene/draw_node.h"
#include "support/test_engine.h"

namespace scarecrow::testing_ui {

using testing_support::Pixel;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// A square of solid colour, with its bottom left corner at its origin.
inline platform::IntrusivePtr<platform::Node> square(platform::Size size, platform::Rgba color) {
  auto shape = platform::make<platform::DrawNode>();
  const platform::Vec2 far = size.extent();
  shape->drawPolygon({{0, 0}, {far.x, 0}, far, {0, far.y}}, color, 0, color);
  shape->setContentSize(size);
  return shape;
}

}  // namespace scarecrow::testing_ui
