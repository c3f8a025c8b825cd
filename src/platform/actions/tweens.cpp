/*
 * Builds the timed changes to a node out of one template, Tween, which pairs a reader of the
 * starting value with a writer of the present one. The "To" actions head for a fixed value, the
 * "By" actions for one relative to the start. Moves are jumps without height. Since an ease may
 * push progress outside 0 to 1, colours and opacity are saturated on their way to bytes.
 */
#include "platform/actions/tweens.h"

#include "platform/actions/interval_action.h"
#include "platform/core/numbers.h"
#include "platform/scene/node.h"

namespace platform::actions {
namespace {

// Notes a value with `read` when it starts, and hands that to `write` with the progress on every step.
template <class Read, class Write>
class Tween final : public IntervalAction {
 public:
  Tween(float seconds, Read read, Write write) : IntervalAction(seconds), read_(read), write_(write) {}

  ActionPtr clone() const override { return make<Tween>(duration(), read_, write_); }

  void start(Node& node) override {
    IntervalAction::start(node);
    // Read at the start and not at construction, so an action that is played again sets out from
    // the node's value at that time.
    from_ = std::invoke(read_, node);
  }

 private:
  // `from_` is passed as something that can be changed; travel() keeps its running state there.
  void update(float progress) override { write_(target(), from_, progress); }

  const Read read_;
  const Write write_;
  std::decay_t<std::invoke_result_t<Read, Node&>> from_{};
};

template <class Read, class Write>
ActionPtr tween(float seconds, Read read, Write write) {
  return make<Tween<Read, Write>>(seconds, read, write);
}

// Follows `path`, a function from progress to offset, and counts other movers' steps into its origin.
template <class Path>
ActionPtr travel(float seconds, Path path) {
  struct Journey {
    Vec2 origin;
    Vec2 lastStop;
  };
  const auto setOut = [](Node& node) { return Journey{node.position(), node.position()}; };
  return tween(seconds, setOut, [path](Node& node, Journey& journey, float t) {
    // Whatever moved the node since the last step is added to the origin. If this path left it at
    // 5 and another action pushed it to 8, the origin shifts by 3, so simultaneous moves add up.
    journey.origin += node.position() - journey.lastStop;
    journey.lastStop = journey.origin + path(t);
    node.setPosition(journey.lastStop);
  });
}

// How far through its present cycle an action of so many cycles is.
float phase(float progress, int cycles) { return glm::fract(progress * static_cast<float>(cycles)); }

Vec2 hop(float progress, float height, int jumps) {
  const float t = phase(progress, jumps);
  // A parabola that is 0 at both ends of a jump and `height` at t = 0.5.
  return {0, 4 * height * t * (1 - t)};
}

std::uint8_t toByte(float value) { return saturate<std::uint8_t>(std::round(value)); }
Vec3 channels(Color color) { return {color.red, color.green, color.blue}; }
Color toColor(Vec3 channels) { return {toByte(channels.r), toByte(channels.g), toByte(channels.b)}; }

}  // namespace

ActionPtr delay(float seconds) {
  // A tween has to read something, so this reads the tag and ignores it.
  return tween(seconds, &Node::tag, [](Node&, int, float) {});
}

ActionPtr moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
    // Computed from the starting point alone, so unlike jumpBy it overrides what other actions do
    // to the position.
    node.setPosition(glm::mix(from, position, t) + hop(t, height, jumps));
  });
}

ActionPtr moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return travel(seconds, [=](float t) { return offset * t + hop(t, height, jumps); });
}

ActionPtr scaleTo(float seconds, Vec2 scale) {
  return tween(seconds, &Node::scale,
               [=](Node& node, Vec2 from, float t) { node.setScale(glm::mix(from, scale, t)); });
}

ActionPtr scaleBy(float seconds, Vec2 factor) {
  return tween(seconds, &Node::scale,
               [=](Node& node, Vec2 from, float t) { node.setScale(glm::mix(from, from * factor, t)); });
}

ActionPtr skewTo(float seconds, Vec2 angles) {
  return tween(seconds, &Node::skew,
               [=](Node& node, Vec2 from, float t) { node.setSkew(glm::mix(from, angles, t)); });
}

ActionPtr skewBy(float seconds, Vec2 angles) {
  return tween(seconds, &Node::skew,
               [=](Node& node, Vec2 from, float t) { node.setSkew(from + angles * t); });
}

ActionPtr rotateTo(float seconds, float angle) {
  return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
    // Takes the shorter way round. From 350 to 10 the remainder of -340 is 20, so it runs from
    // -10, which looks the same as 350, up to 10, and ends on `angle` exactly.
    node.setRotation(angle - std::remainder(angle - from, 360.0f) * (1 - t));
  });
}

ActionPtr rotateBy(float seconds, float angle) {
  // Works on both angles, so a node whose two differ keeps the difference. Turns beyond 360 are
  // made in full.
  return tween(seconds, &Node::rotationSkew,
               [=](Node& node, Vec2 from, float t) { node.setRotationSkew(from + angle * t); });
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
  return tween(seconds, &Node::opacity, [=](Node& node, float from, float t) {
    node.setOpacity(toByte(glm::mix<float>(from, opacity, t)));
  });
}

ActionPtr tintTo(float seconds, Color color) {
  return tween(seconds, &Node::color, [=](Node& node, Color from, float t) {
    node.setColor(toColor(glm::mix(channels(from), channels(color), t)));
  });
}

ActionPtr tintBy(float seconds, Vec3 change) {
  return tween(seconds, &Node::color,
               [=](Node& node, Color from, float t) { node.setColor(toColor(channels(from) + change * t)); });
}

ActionPtr blink(float seconds, int blinks) {
  return tween(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
    // Each blink hides the node for its first half and shows it for the second: with 2 blinks, t =
    // 0.1 is hidden and t = 0.3 shown. At the end the phase falls back to 0, which would hide the
    // node, so the noted visibility is restored instead.
    node.setVisible(t >= 1 || blinks < 1 ? wasVisible : phase(t, blinks) >= 0.5f);
  });
}

}  // namespace platform::actions
