#pragma once

#include <map>
#include <set>
#include <string>

#include "framework/core/singlton.h"
#include "framework/core/vocabulary.h"
#include "platform/scene/sprite.h"

namespace scarecrow {

// The frames of the loaded sprite atlases, under keys such as "play-images::tile-normal.png".
class ImageManager final : public Singlton<ImageManager> {
 public:
  ImageManager() = default;
  // The frames belong to the one shared instance: a copy is empty, and assignment changes nothing.
  ImageManager(const ImageManager&) {}
  ImageManager& operator=(const ImageManager&) { return *this; }  // NOLINT(cert-oop54-cpp)

  // Does nothing for a file that is loaded already. Without a name, the atlas is named by its path.
  void load_plist(const std::string& path, const std::string& name);
  void unload_plist(const std::string& name);

  // Reserves an atlas, for the next `unloadReservedPlists` to drop along with all unused textures.
  void addUnloadPlist(const std::string& name) { reservedAtlases_.insert(name); }
  void unloadReservedPlists();

  // Each is null when there is none.
  platform::Texture* textureForPLIST(const std::string& path) const;
  platform::SpriteFrame* spriteFrame(const std::string& key) const;
  static platform::Texture* texture(const std::string& imageFile);

  // `name` is a frame key or else an image file. Each is empty when it is neither, which `sprite` logs.
  static IntrusivePtr<platform::SpriteFrame> frameOrImage(const std::string& name);
  static IntrusivePtr<platform::Sprite> sprite(const std::string& name);

 private:
  std::map<std::string, IntrusivePtr<platform::SpriteFrame>> frames_;
  std::map<std::string, IntrusivePtr<platform::Texture>> atlasTextures_;
  std::set<std::string> reservedAtlases_;
};

}  // namespace scarecrow
