#pragma once

#include "platform/scene/layer.h"
#include "platform/scene/menu_item.h"

namespace platform {

// Gives touches to those of its children that are menu items. An item is activated when the finger both
// lands and lifts on it; hidden and disabled items are not there for the finger.
class Menu : public Layer {
 public:
  Menu();

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  MenuItem* itemAt(Vec2 worldPoint) const;
  void setPressed(bool pressed);

  IntrusivePtr<MenuItem> touchedItem_;
};

}  // namespace platform
