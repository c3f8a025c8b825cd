#pragma once

#include <utility>
#include <vector>

#include "platform/actions/action.h"

namespace platform {

// The base of the actions that play other actions. Any part may stop the whole, from a callback.
class CompositeAction : public Action {
 public:
  using Parts = std::vector<ActionPtr>;

  void stop() override {
    Action::stop();
    for (const ActionPtr& part : parts_) part->stop();
  }

 protected:
  CompositeAction(float duration, Parts parts) : Action(duration), parts_(std::move(parts)) {}

  const Parts& parts() const { return parts_; }

  Parts clonedParts() const {
    Parts clones;
    for (const ActionPtr& part : parts_) clones.push_back(part->clone());
    return clones;
  }

  static void finish(Action& part) {
    part.seek(part.duration());
    part.stop();
  }

 private:
  const Parts parts_;
};

}  // namespace platform
