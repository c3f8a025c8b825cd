#pragma once

#include <array>

#include "platform/core/geometry.h"

namespace platform {

struct Vertex {
  Vec2 position{0, 0};
  Vec2 texCoord{0, 0};
};

// Four corners in counter-clockwise order; for a rectangle, from the bottom left. A triangle repeats one.
using Quad = std::array<Vertex, 4>;

// `texels` is in fractions of the texture, measured from its top left as images are.
inline Quad makeQuad(const Rect& place, const Rect& texels = {}) {
  const Vec2 low = place.origin;
  const Vec2 high = place.farCorner();
  const Vec2 topLeft = texels.origin;
  const Vec2 bottomRight = texels.farCorner();
  return {{{low, {topLeft.x, bottomRight.y}},
           {{high.x, low.y}, bottomRight},
           {high, {bottomRight.x, topLeft.y}},
           {{low.x, high.y}, topLeft}}};
}

}  // namespace platform
