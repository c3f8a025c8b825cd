/*
 * Steps a tree in two passes: list the jobs, then run those that still apply. The list is a
 * member, so a callback must not step the same animator again.
 */
#include "platform/actions/animator.h"

namespace platform {

bool Animator::step(Node& root, float seconds, const std::function<bool()>& stop) {
  root.walk([this](Node& node) {
    if (!node.isRunning()) return;
    for (const ActionPtr& action : node.actions()) jobs_.push_back({&node, action});
    if (node.needsUpdates()) jobs_.push_back({&node, nullptr});
  });

  for (const auto& [node, action] : jobs_) {
    if (stop && stop()) break;
    // An earlier job may have taken this node off the stage, or stopped the action checked below.
    if (!node->isRunning()) continue;
    if (!action) {
      node->update(seconds);
    } else if (action->isRunning()) {
      action->step(seconds);
      if (!action->isRunning()) node->stopAction(*action);
    }
  }

  const bool moved = !jobs_.empty();
  jobs_.clear();
  return moved;
}

}  // namespace platform
