/*
 * Draws part of a sprite's picture with the sprite's texture, program state and blend, but with
 * this node's own transform, tint and order. Each draw rebuilds the quads from the fraction:
 * addBar() and addSector() work in fractions of the picture, and vertexAt() turns those into
 * positions and texture coordinates.
 */
#include "platform/scene/progress_timer.h"

#include <numbers>

namespace platform {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

Vec2 clampToPicture(Vec2 fractions) { return glm::clamp(fractions, 0.0f, 1.0f); }

}  // namespace

ProgressTimer::ProgressTimer(const IntrusivePtr<Sprite>& sprite) {
  setAnchor(kCentre);
  setSprite(sprite);
}

void ProgressTimer::setSprite(const IntrusivePtr<Sprite>& sprite) {
  if (!sprite) return;
  sprite_ = sprite;
  setContentSize(sprite_->contentSize());
}

void ProgressTimer::setPercentage(float percentage) {
  // NaN fails the comparison too, and so gives 0.
  fraction_ = percentage > 0 ? std::min(percentage / 100, 1.0f) : 0;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) { midpoint_ = clampToPicture(midpoint); }

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld) {
  if (!sprite_ || !sprite_->frame()) return;

  quads_.clear();
  if (type_ == Type::kBar) {
    addBar();
  } else {
    addSector();
  }
  const Material material{&sprite_->frame()->texture(), sprite_->programState(), sprite_->blend()};
  renderer.addQuads(quads_, toWorld, tint(), material, globalZOrder());
}

void ProgressTimer::addBar() {
  // At a quarter, a rate of 1 leaves 0.25 of the length, a rate of 0.5 leaves 0.625.
  const Vec2 size = clampToPicture(1.0f - barChangeRate_ * (1 - fraction_));
  // The clamp keeps the bar inside the picture: with a midpoint of 0 it grows from the edge, with
  // 0.5 both ways.
  const Vec2 low = glm::clamp(midpoint_ - size / 2.0f, Vec2(0), 1.0f - size);
  Quad& quad = quads_.emplace_back(makeQuad({low, Size::of(size)}));
  for (Vertex& vertex : quad) vertex = vertexAt(vertex.position);
}

// A fan about the midpoint, with one triangle for each side of the picture that the sweep has reached.
void ProgressTimer::addSector() {
  // A reversed sweep is worked out clockwise about the mirrored midpoint, and its points are
  // mirrored back.
  const auto mirrored = [this](Vec2 point) { return reversed_ ? Vec2(1 - point.x, point.y) : point; };
  const Vec2 hub = mirrored(midpoint_);
  const float sweep = fraction_ * kTurn;
  const Vec2 hand{std::sin(sweep), std::cos(sweep)};
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };

  const Vec2 noon{hub.x, 1};
  Vec2 from = noon;
  float swept = 0;
  for (Vec2 to : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1), noon}) {
    if (swept >= sweep) break;
    swept += std::atan2(std::abs(cross(from - hub, to - hub)), glm::dot(from - hub, to - hub));
    // The sweep ends within this side, so the side is cut where the hand crosses it. At 25 percent
    // about the centre, the side from (1, 1) to (1, 0) is cut halfway, at (1, 0.5). A slant of 0
    // means that they are parallel and never cross.
    if (const float slant = cross(to - from, hand); swept > sweep && slant != 0) {
      to = glm::mix(from, to, cross(hub - from, hand) / slant);
    }
    const Vertex tip = vertexAt(mirrored(to));
    // Repeating the tip makes the quad a single triangle.
    quads_.push_back({vertexAt(midpoint_), vertexAt(mirrored(from)), tip, tip});
    from = to;
  }
}

Vertex ProgressTimer::vertexAt(Vec2 fractions) const {
  // Corners 1 and 3 are the neighbours of corner 0 along the picture's x and y.
  const Quad& quad = sprite_->frame()->quad();
  const auto blend = [&](Vec2 Vertex::*field) {
    const Vec2 origin = quad[0].*field;
    return origin + (quad[1].*field - origin) * fractions.x + (quad[3].*field - origin) * fractions.y;
  };
  return {blend(&Vertex::position), blend(&Vertex::texCoord)};
}

}  // namespace platform
