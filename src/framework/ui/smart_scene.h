#pragma once

#include <deque>

#include "framework/core/vocabulary.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace scarecrow {

// A scene of one main layer and a stack of layers over it, with a shadow that dims all but the top one.
class SmartScene : public platform::Scene {
 public:
  using LayerPtr = IntrusivePtr<platform::Layer>;

  static IntrusivePtr<SmartScene> create(const LayerPtr& mainLayer) {
    return makeAndInit<SmartScene>(mainLayer);
  }
  bool init(const LayerPtr& mainLayer);

  // Empties the stack too, though the layers that were pushed stay in the scene.
  void resetMainLayer(const LayerPtr& layer);

  // The layer leaves the stack when it leaves the stage. With `exitPrevious`, the one under it takes no
  // input and runs no actions until then.
  void pushLayer(const LayerPtr& layer, bool exitPrevious, bool withShadow);
  void on_layerClosed(const platform::Layer& layer);

  // Suspends the top layer and lays the shadow over it, and undoes that.
  void blockTopLayer();
  void unblockTopLayer();

  void shadow_appearance(int zOrder, unsigned opacity);
  void shadow_disappearance();

  void onExit() override;

 private:
  int topZOrder() const { return layers_.empty() ? 0 : layers_.back()->localZOrder(); }

  LayerPtr mainLayer_;
  IntrusivePtr<platform::Sprite> shadow_;
  bool topLayerBlocked_ = false;
  std::deque<LayerPtr> layers_;
};

}  // namespace scarecrow
