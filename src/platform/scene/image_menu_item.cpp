/*
 * Holds a child node for each state and shows the one that fits. Changes of image, enabling and
 * pressing all end in showImageOfState, which chooses afresh from the flags kept by MenuItem, so
 * the base method must run first.
 */
#include "platform/scene/image_menu_item.h"

namespace platform {

ImageMenuItem::ImageMenuItem(const IntrusivePtr<Node>& normalImage, Callback callback)
    : MenuItem(std::move(callback)) {
  setImage(kNormal, normalImage);
}

void ImageMenuItem::setImage(State state, const IntrusivePtr<Node>& image) {
  if (const auto old = std::exchange(images_[state], image)) old->removeFromParent();
  if (image) {
    image->setAnchor({0, 0});
    addChild(image, -1);
    if (state == kNormal) setContentSize(image->contentSize());
  }
  showImageOfState();
}

void ImageMenuItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showImageOfState();
}

void ImageMenuItem::selected() {
  MenuItem::selected();
  showImageOfState();
}

void ImageMenuItem::unselected() {
  MenuItem::unselected();
  showImageOfState();
}

void ImageMenuItem::showImageOfState() {
  // Pressed comes before disabled.
  const State state = isSelected() ? kSelected : isEnabled() ? kNormal : kDisabled;
  const auto& shown = images_[state] ? images_[state] : images_[kNormal];
  for (const auto& image : images_) {
    // Comparing the nodes, not the states, keeps an image visible that serves two states.
    if (image) image->setVisible(image == shown);
  }
}

}  // namespace platform
