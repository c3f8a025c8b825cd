#pragma once

#include <map>

#include "framework/effects/effect.h"

namespace scarecrow {

// A sprite that is drawn once more for each of its shader effects.
class EffectSprite : public platform::Sprite {
 public:
  using Sprite::Sprite;

  static IntrusivePtr<EffectSprite> create() { return make<EffectSprite>(); }

  // Each is held by the release pool, and null when there is no such picture.
  static EffectSprite* createWithFilename(const std::string& path);
  static EffectSprite* createWithSpriteFrame(const IntrusivePtr<platform::SpriteFrame>& frame);

  // Attaches a clone. Effects are drawn by ascending order, and then as they were attached.
  void addEffect(const Effect& effect, int order) { effectEntries_.emplace(order, effect.clone()); }

 protected:
  void draw(platform::Renderer& renderer, const platform::Transform& toWorld) override;

 private:
  std::multimap<int, IntrusivePtr<Effect>> effectEntries_;
};

}  // namespace scarecrow
