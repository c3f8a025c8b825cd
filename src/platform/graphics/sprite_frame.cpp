/*
 * Turns a picture's place in a texture into a finished quad, with positions in points and texture
 * coordinates in fractions.
 */
#include "platform/graphics/sprite_frame.h"

#include "platform/graphics/texture_cache.h"

namespace platform {
namespace {

Quad quadOf(const SpriteFrame::Layout& layout, Size textureSize) {
  const auto [width, height] = layout.area.size;
  // A rotated picture of 30 by 50 takes up 50 by 30 in the texture.
  const Vec2 stored = layout.rotated ? Vec2(height, width) : Vec2(width, height);
  const Rect texels{layout.area.origin / textureSize.extent(), Size::of(stored / textureSize.extent())};

  const Quad upright = makeQuad(layout.trim, texels);
  Quad quad = upright;
  if (layout.rotated) {
    // The picture's bottom right, corner 1, is stored at the bottom left, corner 0, so each
    // coordinate moves on by one corner.
    for (std::size_t i = 0; i < quad.size(); ++i) quad[(i + 1) % quad.size()].texCoord = upright[i].texCoord;
  }
  return quad;
}

}  // namespace

// The quad is worked out from the member, since the parameter has been moved from by then.
SpriteFrame::SpriteFrame(IntrusivePtr<Texture> texture, const Layout& layout)
    : texture_(std::move(texture)), layout_(layout), quad_(quadOf(layout, texture_->contentSize())) {}

SpriteFrame::SpriteFrame(IntrusivePtr<Texture> texture, const Rect& area)
    : SpriteFrame(std::move(texture),
                  Layout{.area = area, .untrimmedSize = area.size, .trim = {.size = area.size}}) {}

IntrusivePtr<SpriteFrame> SpriteFrame::fromFile(const std::string& path) {
  Texture* const texture = TextureCache::get().load(path);
  if (!texture) return nullptr;
  return make<SpriteFrame>(texture, Rect{.size = texture->contentSize()});
}

}  // namespace platform
