#include "platform/scene/text_menu_item.h"

namespace platform {

constexpr float kPressedScale = 1.1f;

TextMenuItem::TextMenuItem(IntrusivePtr<Label> label, Callback callback)
    : MenuItem(std::move(callback)), label_(std::move(label)) {
  setContentSize(label_->contentSize());
  label_->setPosition(contentSize().extent() / 2.0f);
  MenuItem::addChild(label_);
}

void TextMenuItem::selected() {
  MenuItem::selected();
  label_->setScale(kPressedScale);
}

void TextMenuItem::unselected() {
  MenuItem::unselected();
  label_->setScale(1);
}

}  // namespace platform
