#pragma once

#include <array>

#include "platform/scene/menu_item.h"

namespace platform {

// A button with an image for each state. The normal image gives it its size, and stands in for a missing one.
class ImageMenuItem : public MenuItem {
 public:
  enum State : std::size_t { kNormal, kSelected, kDisabled, kStateCount };

  explicit ImageMenuItem(const IntrusivePtr<Node>& normalImage = nullptr, Callback callback = {});

  Node* image(State state) const { return images_[state].get(); }
  // The image lies under the item's other children, and the one that it replaces is removed.
  void setImage(State state, const IntrusivePtr<Node>& image);

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;

 private:
  void showImageOfState();

  std::array<IntrusivePtr<Node>, kStateCount> images_;
};

}  // namespace platform
