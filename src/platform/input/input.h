#pragma once

#include <vector>

#include "platform/core/service.h"
#include "platform/scene/node.h"

namespace platform {

// Delivers the finger and the keys to the running scene. From the request for a scene change to its end
// nothing is delivered, so a double tap never changes scene twice.
class Input : public Service<Input> {
 public:
  // Locations are in world coordinates.
  void touchBegan(Vec2 location);
  void touchMoved(Vec2 location);
  void touchEnded(Vec2 location);
  void cancelTouch();

  void keyReleased(Key key);

 private:
  // Moves the finger, and tells whether its claimant may hear of that.
  bool follow(Vec2 location);

  Touch touch_;
  IntrusivePtr<Node> claimant_;
};

}  // namespace platform
