/*
 * Loads a list of textures one after another and moves a progress bar along. The constructor and
 * `addPlists` fill the list, `loadCurrentTexture` requests the first entry, and each completion
 * goes through `progress`, which requests the next or calls the finished callback. With an empty
 * list nothing is requested and the callback is not called, so the caller has to deal with that
 * case.
 */
#include "screens/loader_layer.h"

#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "platform/app/view.h"
#include "platform/core/release_pool.h"
#include "platform/graphics/texture_cache.h"

namespace scarecrow {
namespace {

using platform::TextureCache;

// At half scale the full 540 is 270 wide, so a fill that starts at x -135 ends at 135, centred on
// the bar's node.
constexpr Size kFullFill{540, 65};
constexpr Vec2 kFillStart{-135, 1};
constexpr float kBarScale = 0.5f;

// A missing image is logged, and leaves a sprite that shows nothing.
IntrusivePtr<platform::Sprite> barSprite(const std::string& name) {
  auto sprite = ImageManager::sprite("scenes/loading/" + name + getResolutionSuffix() + ".png");
  if (!sprite) sprite = make<platform::Sprite>();
  sprite->setScale(kBarScale);
  return sprite;
}

}  // namespace

LoaderLayer::LoaderLayer(const std::vector<std::string>& texturePaths, std::function<void()> finishedCallback)
    : finishedCallback_(std::move(finishedCallback)) {
  // A plain texture is its own key, and its path is used as given, without tier or extension
  // added.
  for (const std::string& path : texturePaths) textures_.push_back({path, path});
  const Size design = platform::View::get().designSize();
  setPosition({design.width / 2, design.height / 3});
  buildBar();
}

LoaderLayer* LoaderLayer::create(const std::vector<std::string>& texturePaths,
                                 std::function<void()> finishedCallback) {
  return platform::ReleasePool::get().add(make<LoaderLayer>(texturePaths, std::move(finishedCallback)));
}

void LoaderLayer::addPlists(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    plists_.push_back(entry);
    // An entry with path "ui/icons" and name "icons" gets the key "icons", by which
    // `checkLoadedPlist` later finds its sheet.
    textures_.push_back(
        {entry.name.empty() ? entry.path : entry.name, entry.path + getResolutionSuffix() + ".png"});
  }
}

void LoaderLayer::loadCurrentTexture() {
  if (currentIndex_ >= textures_.size()) return;
  const TextureEntry& entry = textures_[currentIndex_];
  // The key is copied, since `entry` refers into a vector that may grow before the texture
  // arrives.
  TextureCache::get().loadAsync(entry.path, [watched = std::weak_ptr(self_), key = entry.key](auto* texture) {
    if (const auto layer = watched.lock()) (*layer)->progress(texture, key);
  });
}

void LoaderLayer::onFinishedLoading() const {
  if (finishedCallback_) finishedCallback_();
}

void LoaderLayer::buildBar() {
  progressFrame_ = barSprite("progressBar1");
  progressFill_ = barSprite("progressBar2");
  // Anchored at the left edge, so that widening the rectangle extends the fill to the right only.
  progressFill_->setAnchor({0, 0.5f});
  progressFill_->setPosition(kFillStart);
  progressFill_->setTextureRect({.size = {1, 1}});

  const auto bar = make<Node>();
  bar->addChild(progressFrame_);
  bar->addChild(progressFill_, 1);
  bar->setPosition(strToPoint("frame:0x0.05"));
  Layer::addChild(bar);
}

// A texture that failed to load counts as done.
void LoaderLayer::progress(platform::Texture*, const std::string& key) {
  // The finished callback may let go of the layer, and the bar is still updated after it, so a
  // reference is held until the end.
  const IntrusivePtr<LoaderLayer> held(this);
  // Registered before the index moves on, so that the last sheet is in place when the finished
  // callback runs.
  checkLoadedPlist(key);

  if (++currentIndex_ < textures_.size()) {
    loadCurrentTexture();
  } else {
    TextureCache::get().setDefaultPixelFormat(platform::PixelFormat::kRgba8888);
    onFinishedLoading();
  }

  // After the first of four textures this gives 25 percent, a fill 135 wide before scaling.
  const float percent = static_cast<float>(currentIndex_) / static_cast<float>(textures_.size()) * 100;
  progressFill_->setTextureRect({.size = {percent * kFullFill.width / 100, kFullFill.height}});
}

void LoaderLayer::checkLoadedPlist(const std::string& key) const {
  for (const auto& [path, name] : plists_) {
    if (name == key) ImageManager::shared()->load_plist(path + getResolutionSuffix() + ".plist", name);
  }
}

}  // namespace scarecrow
