#include "platform/scene/menu_item.h"

namespace platform {

MenuItem::MenuItem(Callback callback) : callback_(std::move(callback)) {
  setAnchor(kCentre);
  setCascadesColor(true);
  setCascadesOpacity(true);
}

void MenuItem::activate() {
  // The callback may remove this item, or give it another callback.
  const IntrusivePtr<MenuItem> self(this);
  const Callback callback = callback_;
  if (enabled_ && callback) callback(*this);
}

}  // namespace platform
