#pragma once

#include <vector>

#include "framework/core/vocabulary.h"

namespace scarecrow {

// The angle that turns `a` onto `b`, from -180 to 180 degrees, clockwise as nodes turn.
float getAngle(Vec2 a, Vec2 b);
float getDirectionByVector(Vec2 vector);

// From `p` to the endless line through `a` and `b`; to `a` itself when the two are one.
float getDistance(Vec2 p, Vec2 a, Vec2 b);

// kBeyondSegment when the foot of the perpendicular from `p` does not lie between `a` and `b`.
inline constexpr float kBeyondSegment = 1e37f;
float distanse_pointToLineSegment(Vec2 a, Vec2 b, Vec2 p);

// Moves a node that stands at the first point through the others; empty for fewer than two.
ActionPtr createRouteAction(const std::vector<Vec2>& points, float speed);

// At equal steps round the origin, counter-clockwise from `startAngle` degrees.
void computePointsByRadius(std::vector<Vec2>& points, float radius, unsigned count, float startAngle);

// On the circle, not inside it.
Vec2 getRandPointInPlace(Vec2 centre, float radius);

// From 0 to 1, out of the C library's generator.
float randomFraction();

}  // namespace scarecrow
