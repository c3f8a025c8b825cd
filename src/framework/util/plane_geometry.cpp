/*
 * Plane geometry in floats, with nodes' clockwise degrees at the interface and counter-clockwise
 * radians inside. Both point generators go through onCircle, and the route is built from the
 * platform's own move actions.
 */
#include "framework/util/plane_geometry.h"

#include <cstdlib>
#include <numbers>

#include "platform/actions/groups.h"
#include "platform/actions/tweens.h"

namespace scarecrow {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - b.x * a.y; }

Vec2 onCircle(float radius, float radians) { return radius * Vec2(std::cos(radians), std::sin(radians)); }

}  // namespace

// The minus sign makes it clockwise: from (1, 0) to (0, 1) the cross product is 1 and the dot
// product 0, which gives -90.
float getAngle(Vec2 a, Vec2 b) { return std::atan2(cross(a, b), glm::dot(a, b)) * -180 / kPi; }

float getDirectionByVector(Vec2 vector) { return getAngle({1, 0}, vector); }

float getDistance(Vec2 p, Vec2 a, Vec2 b) {
  return a == b ? glm::distance(p, a) : std::abs(cross(p - a, b - a)) / glm::distance(a, b);
}

float distanse_pointToLineSegment(Vec2 a, Vec2 b, Vec2 p) {
  // `t` is the foot's place along the segment. For a = (0, 0), b = (10, 0), p = (3, 4) it is 0.3
  // and the distance 4. Equal ends would divide by zero, so they count as t = 0.
  const float t = a == b ? 0 : glm::dot(p - a, b - a) / glm::dot(b - a, b - a);
  return t < 0 || t > 1 ? kBeyondSegment : glm::distance(p, a + t * (b - a));
}

ActionPtr createRouteAction(const std::vector<Vec2>& points, float speed) {
  std::vector<ActionPtr> legs;
  for (std::size_t i = 1; i < points.size(); ++i) {
    legs.push_back(platform::actions::moveTo(glm::distance(points[i - 1], points[i]) / speed, points[i]));
  }
  return platform::actions::sequence(legs);
}

void computePointsByRadius(std::vector<Vec2>& points, float radius, unsigned count, float startAngle) {
  points.resize(count);
  for (unsigned i = 0; i < count; ++i) {
    // Not reached when `count` is 0, so there is no division by zero.
    const float step = 2 * kPi / static_cast<float>(count);
    points[i] = onCircle(radius, startAngle * kPi / 180 + step * static_cast<float>(i));
  }
}

Vec2 getRandPointInPlace(Vec2 centre, float radius) {
  return centre + onCircle(radius, randomFraction() * kPi * 2);
}

float randomFraction() { return static_cast<float>(lrand48()) * 0x1p-31f; }

}  // namespace scarecrow
