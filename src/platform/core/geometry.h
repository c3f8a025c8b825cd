/*
 * Describes points, sizes and rectangles of the plane, where a rectangle keeps its origin and size
 * and works out its far corner on request.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// An affine map of the plane.
using Transform = glm::mat3;

// The third component of 1 lets the matrix's translation count; a 0 would drop it.
inline Vec2 transformed(const Transform& transform, Vec2 point) { return transform * Vec3(point, 1); }

struct Size {
  float width = 0;
  float height = 0;

  static Size of(Vec2 extent) { return {extent.x, extent.y}; }
  Vec2 extent() const { return {width, height}; }

  bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin{0, 0};
  Size size;

  static Rect between(Vec2 low, Vec2 high) { return {low, Size::of(high - low)}; }

  Vec2 farCorner() const { return origin + size.extent(); }
  Vec2 centre() const { return origin + size.extent() / 2.0f; }

  // A point on the border is outside.
  bool contains(Vec2 point) const {
    return origin.x < point.x && point.x < farCorner().x && origin.y < point.y && point.y < farCorner().y;
  }

  // Has no area when the two do not meet.
  Rect intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    // The outer max keeps the far corner from falling below the low one: spans 0 to 2 and 5 to 9
    // give 5 and 5, a width of 0 and not -3.
    return between(low, glm::max(low, glm::min(farCorner(), other.farCorner())));
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform
