#pragma once

#include "platform/scene/sprite.h"

namespace platform {

// Shows a percentage of a sprite: a sector swept clockwise from twelve o'clock, or a bar that grows from
// its midpoint.
class ProgressTimer : public Node {
 public:
  enum class Type { kRadial, kBar };

  explicit ProgressTimer(const IntrusivePtr<Sprite>& sprite);

  // Without a sprite, nothing changes.
  void setSprite(const IntrusivePtr<Sprite>& sprite);
  Sprite* sprite() const { return sprite_.get(); }

  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }
  float percentage() const { return fraction_ * 100; }
  void setPercentage(float percentage);
  // In fractions of the picture.
  Vec2 midpoint() const { return midpoint_; }
  void setMidpoint(Vec2 midpoint);
  // For each axis, from 0 for a bar that is always at full length to 1 for one that grows from nothing.
  Vec2 barChangeRate() const { return barChangeRate_; }
  void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
  // Sweeps a sector the other way round.
  bool isReversed() const { return reversed_; }
  void setReversed(bool reversed) { reversed_ = reversed; }

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  void addBar();
  void addSector();
  Vertex vertexAt(Vec2 fractions) const;

  IntrusivePtr<Sprite> sprite_;
  Type type_ = Type::kRadial;
  float fraction_ = 0;
  Vec2 midpoint_ = kCentre;
  Vec2 barChangeRate_{1, 1};
  bool reversed_ = false;
  std::vector<Quad> quads_;
};

}  // namespace platform
