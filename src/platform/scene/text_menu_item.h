#pragma once

#include "platform/scene/label.h"
#include "platform/scene/menu_item.h"

namespace platform {

// A button that is only a label, which swells a little under the finger. Without a label it is empty.
class TextMenuItem : public MenuItem {
 public:
  TextMenuItem(IntrusivePtr<Label> label, Callback callback);

  void selected() override;
  void unselected() override;

 private:
  const IntrusivePtr<Label> label_;
};

}  // namespace platform
