#pragma once

#include "platform/core/geometry.h"

namespace platform {

enum class Key { kBack, kOther };

// One finger, in world coordinates.
struct Touch {
  Vec2 start{0, 0};
  Vec2 previous{0, 0};
  Vec2 location{0, 0};

  Vec2 delta() const { return location - previous; }
};

// What a node hears while it is on stage. The node drawn last hears first.
class InputListener {
 public:
  // True claims the touch: no one else hears of it, and it goes on here until it ends or is cancelled.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}

  virtual void onKeyReleased(Key) {}

 protected:
  ~InputListener() = default;
};

}  // namespace platform
