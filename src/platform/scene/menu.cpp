/*
 * Follows one touch from landing to lifting. The touched item is set when the touch is claimed and
 * stays set until it ends or is cancelled; the other handlers and setPressed rely on that. The
 * item is selected only while the finger is over it.
 */
#include "platform/scene/menu.h"

namespace platform {

Menu::Menu() {
  setCascadesColor(true);
  setCascadesOpacity(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
  touchedItem_ = itemAt(touch.location);
  if (!touchedItem_) return false;
  setPressed(true);
  return true;
}

void Menu::onTouchMoved(const Touch& touch) { setPressed(itemAt(touch.location) == touchedItem_.get()); }

void Menu::onTouchEnded(const Touch& touch) {
  const bool onTheItem = itemAt(touch.location) == touchedItem_.get();
  setPressed(false);
  // Forgotten before the callback runs, so the menu is already done with this touch by then.
  const auto item = std::exchange(touchedItem_, nullptr);
  if (onTheItem) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
  setPressed(false);
  touchedItem_.reset();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  MenuItem* topmost = nullptr;
  for (const auto& child : getChildren()) {
    auto* const item = dynamic_cast<MenuItem*>(child.get());
    if (!item || !item->isEnabled() || !item->isShown()) continue;
    // Children lie in drawing order, so the last hit is the topmost.
    if (Rect{.size = item->contentSize()}.contains(item->toLocal(worldPoint))) topmost = item;
  }
  return topmost;
}

void Menu::setPressed(bool pressed) {
  if (pressed == touchedItem_->isSelected()) return;
  if (pressed) {
    touchedItem_->selected();
  } else {
    touchedItem_->unselected();
  }
}

}  // namespace platform
