#include "framework/effects/effect_sprite.h"

#include "platform/core/release_pool.h"

namespace scarecrow {

EffectSprite* EffectSprite::createWithFilename(const std::string& path) {
  return createWithSpriteFrame(platform::SpriteFrame::fromFile(path));
}

EffectSprite* EffectSprite::createWithSpriteFrame(const IntrusivePtr<platform::SpriteFrame>& frame) {
  return frame ? platform::ReleasePool::get().add(make<EffectSprite>(frame)) : nullptr;
}

// Effects of one shader share their uniforms, so each pass is flushed before the next can set them.
void EffectSprite::draw(platform::Renderer& renderer, const platform::Transform& toWorld) {
  Sprite::draw(renderer, toWorld);
  for (const auto& [order, effect] : effectEntries_) {
    if (!effect || !effect->programState()) continue;
    effect->prepareForRender(*this);
    drawWith(effect->programState(), renderer, toWorld);
    renderer.flush();
  }
  renderer.flush();
}

}  // namespace scarecrow
