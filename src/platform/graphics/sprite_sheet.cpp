/*
 * Reads a property list, loads the texture it names, and cuts that into named frames which share
 * it.
 */
#include "platform/graphics/sprite_sheet.h"

#include "platform/files/assets.h"
#include "platform/graphics/texture_cache.h"
#include "platform/host/host.h"

namespace platform {
namespace {

// The place in the texture is given in pixels, and the rest in points, which are the same at every tier.
SpriteFrame::Layout readLayout(const PropertyList& frame, float pixelsPerPoint) {
  // At 2 pixels per point, an x of 100 becomes 50.
  const Vec2 origin = Vec2(frame.number("x"), frame.number("y")) / pixelsPerPoint;
  const Vec2 size = Vec2(frame.number("width"), frame.number("height")) / pixelsPerPoint;
  // Sizes left out fall back on the ones before them, so an untrimmed frame needs neither trim nor
  // source sizes.
  const Size trimmed{frame.number("trimWidth", size.x), frame.number("trimHeight", size.y)};
  const Size source{frame.number("sourceWidth", trimmed.width), frame.number("sourceHeight", trimmed.height)};
  // Turns a distance from the top into one from the bottom: 100 high, less 10 at the top and 60 of
  // picture, leaves 30.
  const Vec2 trimOrigin{frame.number("trimLeft"), source.height - frame.number("trimTop") - trimmed.height};
  return {{origin, Size::of(size)}, frame.flag("rotated"), source, {trimOrigin, trimmed}};
}

}  // namespace

SpriteSheet loadSpriteSheet(const std::string& path) {
  const PropertyList list = Assets::get().readPropertyList(path);
  Texture* const texture = TextureCache::get().load(Assets::beside(path, list.text("texture")));
  if (!texture) {
    logWarning("cannot load the sprite sheet [%s]", path.c_str());
    return {};
  }

  SpriteSheet sheet;
  for (const auto& [name, frame] : list.dictionary("frames").dictionaries) {
    sheet[name] = make<SpriteFrame>(texture, readLayout(frame, texture->pixelsPerPoint()));
  }
  return sheet;
}

}  // namespace platform
