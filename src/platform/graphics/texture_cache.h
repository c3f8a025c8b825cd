#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <thread>

#include "platform/core/intrusive_ptr.h"
#include "platform/core/service.h"
#include "platform/graphics/texture.h"

namespace platform {

// Textures by asset path. Taking one out of the cache does not take it from those who hold it.
class TextureCache : public Service<TextureCache> {
 public:
  // The texture is null when its file is missing or damaged.
  using Completion = std::function<void(Texture*)>;

  // Null when the file is missing or damaged.
  Texture* load(const std::string& path);

  // Decodes on a worker and completes on the main loop, or at once for a file that is cached or missing.
  void loadAsync(const std::string& path, Completion completion);
  bool isLoading() const { return !requests_.empty(); }

  void removeUnused();
  void removeAll() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

  void setDefaultPixelFormat(PixelFormat format) { defaultPixelFormat_ = format; }

 private:
  struct Request {
    std::string path;
    Completion completion;
    std::optional<Image> image;
    std::jthread worker;  // Last, so that it is joined before the rest goes.
  };
  using Requests = std::list<Request>;

  void complete(Requests::iterator request);
  Texture* add(const std::string& path, const std::optional<Image>& image);

  std::map<std::string, IntrusivePtr<Texture>> textures_;
  PixelFormat defaultPixelFormat_ = PixelFormat::kAutomatic;
  Requests requests_;
};

}  // namespace platform
