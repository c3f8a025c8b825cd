/*
 * Keeps the frames of loaded atlases in one sorted map, keyed by atlas name, "::" and frame name,
 * and beside it a map from atlas path to texture that also marks a file as loaded. Loading fills
 * both; unloading finds the frames by key prefix and the path entry by their texture. Lookups that
 * accept either kind of name try the frames before an image file.
 */
#include "framework/sprites/image_manager.h"

#include "platform/graphics/sprite_sheet.h"
#include "platform/graphics/texture_cache.h"
#include "platform/host/host.h"

namespace scarecrow {

using platform::SpriteFrame;
using platform::Texture;

namespace {

// The frames of one atlas file, read apart from every other atlas.
class AtlasFrameCache {
 public:
  explicit AtlasFrameCache(const std::string& path) : frames_(platform::loadSpriteSheet(path)) {}

  // By frame name.
  const platform::SpriteSheet& getFramesList() const { return frames_; }

 private:
  platform::SpriteSheet frames_;
};

}  // namespace

void ImageManager::load_plist(const std::string& path, const std::string& name) {
  if (atlasTextures_.contains(path)) return;

  const std::string prefix = (name.empty() ? path : name) + "::";
  const AtlasFrameCache atlas(path);
  for (const auto& [frameName, frame] : atlas.getFramesList()) {
    // A key that is already present keeps its first frame.
    frames_.try_emplace(prefix + frameName, frame);
    // Recorded inside the loop, so a file that gives no frames does not count as loaded and is
    // read again next time.
    atlasTextures_.try_emplace(path, &frame->texture());
  }
}

void ImageManager::unload_plist(const std::string& name) {
  const std::string prefix = name + "::";
  // Holds the texture while its frames are erased, for the search below. It stays null when no key
  // matches, and then no path entry is found either.
  IntrusivePtr<Texture> texture;
  // Keys with a common prefix are adjacent in the sorted map, so the walk can stop at the first
  // that differs.
  for (auto entry = frames_.lower_bound(prefix);
       entry != frames_.end() && entry->first.starts_with(prefix);) {
    platform::logInfo("unload: [%s]", entry->first.c_str());
    texture = &entry->second->texture();
    entry = frames_.erase(entry);
  }

  const auto atlas =
      std::ranges::find_if(atlasTextures_, [&](const auto& entry) { return entry.second == texture; });
  if (atlas != atlasTextures_.end()) atlasTextures_.erase(atlas);
}

void ImageManager::unloadReservedPlists() {
  for (const std::string& name : std::exchange(reservedAtlases_, {})) {
    unload_plist(name);
    atlasTextures_.erase(name);
  }
  // This comes last, because the path entries dropped above own references to their textures.
  platform::TextureCache::get().removeUnused();
}

Texture* ImageManager::textureForPLIST(const std::string& path) const {
  if (const auto found = atlasTextures_.find(path); found != atlasTextures_.end()) return found->second.get();
  platform::logWarning("texture for plist[%s] not found", path.c_str());
  return nullptr;
}

SpriteFrame* ImageManager::spriteFrame(const std::string& key) const {
  const auto found = frames_.find(key);
  return found == frames_.end() ? nullptr : found->second.get();
}

Texture* ImageManager::texture(const std::string& imageFile) {
  return platform::TextureCache::get().load(imageFile);
}

IntrusivePtr<SpriteFrame> ImageManager::frameOrImage(const std::string& name) {
  if (SpriteFrame* const frame = shared()->spriteFrame(name)) return frame;
  return SpriteFrame::fromFile(name);
}

IntrusivePtr<platform::Sprite> ImageManager::sprite(const std::string& name) {
  if (const auto frame = frameOrImage(name)) return make<platform::Sprite>(frame);
  platform::logWarning("Sprite with resource [%s] not created.", name.c_str());
  return nullptr;
}

}  // namespace scarecrow
