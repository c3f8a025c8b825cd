#pragma once

#include "framework/loader/node_ext.h"
#include "platform/core/color.h"
#include "platform/core/release_pool.h"
#include "platform/scene/scene.h"

namespace scarecrow {

inline constexpr float kScreenFadeSeconds = 1.0f;
inline constexpr platform::Rgba kSkyBlue{0, 0.82f, 0.93f, 1};

// A scene that is laid out by a scene file.
class Screen : public platform::Scene, public NodeExt {
 public:
  bool init() override { return Scene::init() && NodeExt::init(); }

 protected:
  // The body of a screen's `create`. The screen is held by the release pool, and null when its `init`
  // refuses.
  template <class T>
  static T* createPooled() {
    return platform::ReleasePool::get().add(makeAndInit<T>());
  }
};

}  // namespace scarecrow
