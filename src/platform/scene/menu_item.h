#pragma once

#include "platform/scene/node.h"

namespace platform {

// A button. Its menu presses, releases and activates it.
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Node& sender)>;

  explicit MenuItem(Callback callback = {});

  virtual void setCallback(Callback callback) { callback_ = std::move(callback); }

  bool isEnabled() const { return enabled_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }

  bool isSelected() const { return selected_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }

  // Runs the callback, unless the item is disabled.
  void activate();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace platform
