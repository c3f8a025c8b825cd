#pragma once

#include <memory>

#include "framework/core/vocabulary.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"

namespace scarecrow {

// Loads textures one at a time off the main loop, registers the sprite sheet of each as it arrives, and
// shows how far it has come.
class LoaderLayer : public platform::Layer {
 public:
  // A sheet's path, without tier or extension, and the name to register it under.
  struct Entry {
    std::string path;
    std::string name;
  };

  LoaderLayer(const std::vector<std::string>& texturePaths, std::function<void()> finishedCallback);

  // Held by the release pool.
  static LoaderLayer* create(const std::vector<std::string>& texturePaths,
                             std::function<void()> finishedCallback);

  void addPlists(const std::vector<Entry>& entries);

  // Called once, it sets the whole list going.
  void loadCurrentTexture();

  void start() { currentIndex_ = 0; }
  void onFinishedLoading() const;

 private:
  struct TextureEntry {
    std::string key;
    std::string path;
  };

  void buildBar();
  void progress(platform::Texture* texture, const std::string& key);
  void checkLoadedPlist(const std::string& key) const;

  std::vector<TextureEntry> textures_;
  std::vector<Entry> plists_;
  std::size_t currentIndex_ = 0;
  const std::function<void()> finishedCallback_;
  IntrusivePtr<platform::Sprite> progressFrame_;
  IntrusivePtr<platform::Sprite> progressFill_;

  // A completion watches this, since it may arrive after the layer has gone.
  const std::shared_ptr<LoaderLayer*> self_ = std::make_shared<LoaderLayer*>(this);
};

}  // namespace scarecrow
