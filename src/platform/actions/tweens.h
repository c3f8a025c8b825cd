#pragma once

#include <cstdint>

#include "platform/actions/action.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

// Actions that carry one property of a node from the value that it has when they start. Angles are in
// degrees, clockwise.
namespace platform::actions {

ActionPtr delay(float seconds);

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);

// These two add to whatever else moves the node meanwhile.
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);

ActionPtr scaleTo(float seconds, Vec2 scale);
ActionPtr scaleBy(float seconds, Vec2 factor);
ActionPtr skewTo(float seconds, Vec2 angles);
ActionPtr skewBy(float seconds, Vec2 angles);

// Takes the shorter way round.
ActionPtr rotateTo(float seconds, float angle);
ActionPtr rotateBy(float seconds, float angle);

ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr tintTo(float seconds, Color color);
ActionPtr tintBy(float seconds, Vec3 change);

// Leaves the node as visible as it found it.
ActionPtr blink(float seconds, int blinks);

}  // namespace platform::actions
