/*
 * Wraps a label in a menu item that takes the label's size once, at construction. Pressing scales
 * the label alone, so the item's own content size stays the same.
 */
#include "platform/scene/text_menu_item.h"

namespace platform {

constexpr float kPressedScale = 1.1f;

TextMenuItem::TextMenuItem(IntrusivePtr<Label> label, Callback callback)
    : MenuItem(std::move(callback)), label_(std::move(label)) {
  if (!label_) return;
  setContentSize(label_->contentSize());
  label_->setPosition(contentSize().extent() / 2.0f);
  MenuItem::addChild(label_);
}

void TextMenuItem::selected() {
  MenuItem::selected();
  if (label_) label_->setScale(kPressedScale);
}

void TextMenuItem::unselected() {
  MenuItem::unselected();
  if (label_) label_->setScale(1);
}

}  // namespace platform
