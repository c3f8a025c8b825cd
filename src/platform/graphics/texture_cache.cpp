/*
 * Keeps one texture per path, decoded at once or on a worker. The worker only fills in its
 * request; the texture itself is made in complete, on the main loop.
 */
#include "platform/graphics/texture_cache.h"

#include "platform/app/view.h"
#include "platform/core/main_queue.h"
#include "platform/files/assets.h"

namespace platform {

Texture* TextureCache::load(const std::string& path) {
  if (const auto found = textures_.find(path); found != textures_.end()) return found->second.get();
  return add(path, Image::load(path, defaultPixelFormat_));
}

void TextureCache::loadAsync(const std::string& path, Completion completion) {
  // What cannot be read is found out here, where it can be logged.
  if (textures_.contains(path) || !Assets::get().exists(path) || Assets::get().isTooLarge(path)) {
    completion(load(path));
    return;
  }
  const auto request = requests_.insert(requests_.end(), {.path = path, .completion = std::move(completion)});
  // The format is copied, as the default may change meanwhile. The list iterator stays valid while
  // other requests come and go.
  request->worker = std::jthread([this, request, format = defaultPixelFormat_] {
    request->image = Image::load(request->path, format);
    MainQueue::get().post([this, request] { complete(request); });
  });
}

void TextureCache::removeUnused() {
  // A count of 1 means that only the cache still holds it.
  std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::complete(Requests::iterator request) {
  const IntrusivePtr<Texture> texture = add(request->path, request->image);
  // Moved out before the request goes, and called after, so that isLoading no longer counts this
  // one.
  const Completion completion = std::move(request->completion);
  requests_.erase(request);
  completion(texture.get());
}

Texture* TextureCache::add(const std::string& path, const std::optional<Image>& image) {
  if (!image) return nullptr;
  auto& texture = textures_[path];
  // If the path was loaded meanwhile, that texture stays and this image is dropped.
  if (!texture) texture = make<Texture>(*image, path, View::get().contentScale());
  return texture.get();
}

}  // namespace platform
