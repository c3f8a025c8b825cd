#pragma once

#include <vector>

#include "platform/actions/action.h"
#include "platform/graphics/sprite_frame.h"

namespace platform {

struct Animation {
  std::vector<IntrusivePtr<SpriteFrame>> frames;
  float secondsPerFrame = 0;
};

namespace actions {

// Shows the frames once each on a sprite, and leaves the last. On any other node it only takes its time.
ActionPtr animate(Animation animation);

}  // namespace actions
}  // namespace platform
