/*
 * Keeps a stack of layers over a main layer, with one shared shadow sprite that normally lies just
 * under the top layer. `pushLayer` gives a layer an exit callback, through which its leaving pops
 * it, enters the layer below and, once a single layer is left, fades the shadow out. `init` must
 * come first, because pushing and closing use the shadow it makes.
 */
#include "framework/ui/smart_scene.h"

#include "framework/sprites/image_manager.h"
#include "platform/actions/tweens.h"
#include "platform/app/view.h"

namespace scarecrow {
namespace {

constexpr int kShadowZOrder = 1;
constexpr int kZOrdersPerLayer = 20;
constexpr unsigned kShadowOpacity = 204;
constexpr float kShadowFadeSeconds = 0.2f;

}  // namespace

bool SmartScene::init(const LayerPtr& mainLayer) {
  const Size design = platform::View::get().designSize();
  resetMainLayer(mainLayer);

  shadow_ = make<platform::Sprite>(ImageManager::shared()->spriteFrame("common-images::square.png"));
  shadow_->setScale({design.height * 3, design.width * 3});
  shadow_->setColor(platform::kBlack);
  shadow_->setOpacity(0);
  shadow_->setPosition(design.extent() / 2.0f);
  addChild(shadow_, kShadowZOrder, "shadow");
  return true;
}

void SmartScene::resetMainLayer(const LayerPtr& layer) {
  if (layer == mainLayer_) return;
  if (mainLayer_) {
    mainLayer_->removeFromParent();
    layers_.clear();
  }
  mainLayer_ = layer;
  if (!layer) return;
  addChild(layer, 0);
  layers_.push_back(layer);
}

void SmartScene::pushLayer(const LayerPtr& layer, bool exitPrevious, bool withShadow) {
  if (withShadow) shadow_appearance(kShadowZOrder, kShadowOpacity);
  if (!layer) return;

  const LayerPtr previous = layers_.empty() ? nullptr : layers_.back();
  // Above a top z-order of 0, the layer goes to 20 and the shadow to 19.
  const int zOrder = topZOrder() + kZOrdersPerLayer;
  shadow_->setLocalZOrder(zOrder - 1);
  // The scene is found anew, because the layer may outlive it.
  layer->setExitCallback([closed = layer.get()] {
    if (auto* const scene = dynamic_cast<SmartScene*>(closed->parent())) scene->on_layerClosed(*closed);
  });
  addChild(layer, zOrder);
  layers_.push_back(layer);
  // Must follow the push: leaving runs the previous layer's callback, which would pop it if it
  // were still on top.
  if (exitPrevious && previous) previous->onExit();
}

void SmartScene::on_layerClosed(const platform::Layer& layer) {
  if (topLayerBlocked_) return;
  if (!layers_.empty() && layers_.back().get() == &layer) {
    layers_.pop_back();
    if (!layers_.empty()) layers_.back()->onEnter();
  }
  if (!layers_.empty()) shadow_->setLocalZOrder(topZOrder() - 1);
  if (layers_.size() == 1) shadow_disappearance();
}

void SmartScene::blockTopLayer() {
  if (layers_.empty()) return;
  // Set before the exit, whose callback would otherwise pop the layer.
  topLayerBlocked_ = true;
  layers_.back()->onExit();
  // Over the top layer, so that it is darkened too.
  shadow_->setLocalZOrder(topZOrder() + 1);
}

void SmartScene::unblockTopLayer() {
  if (layers_.empty()) return;
  if (!layers_.back()->isRunning()) layers_.back()->onEnter();
  shadow_->setLocalZOrder(topZOrder() - 1);
  topLayerBlocked_ = false;
}

void SmartScene::shadow_appearance(int zOrder, unsigned opacity) {
  shadow_->setLocalZOrder(zOrder);
  shadow_->runAction(platform::actions::fadeTo(kShadowFadeSeconds, static_cast<std::uint8_t>(opacity)));
}

void SmartScene::shadow_disappearance() {
  shadow_->runAction(platform::actions::fadeTo(kShadowFadeSeconds, 0));
}

// With three layers, `expected` runs 3, 2 and stops at 1, which leaves the bottom layer on the
// stack. After an exit that pops nothing, the size no longer equals `expected` and the loop ends.
void SmartScene::onExit() {
  // Each exit pops one layer, unless the top one is blocked or has lost its callback.
  for (std::size_t expected = layers_.size(); expected > 1 && layers_.size() == expected; --expected) {
    layers_.back()->onExit();
  }
  Scene::onExit();
}

}  // namespace scarecrow
