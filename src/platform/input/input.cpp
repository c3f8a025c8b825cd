/*
 * Gives a touch to the first node from the top that claims it, and a released key to each node
 * that can hear. Later moves and the end of the touch go to the claimant alone.
 */
#include "platform/input/input.h"

#include <ranges>

#include "platform/app/stage.h"

namespace platform {
namespace {

// Held, because a listener may remove any of them.
std::vector<IntrusivePtr<Node>> nodesFromTheTop() {
  std::vector<IntrusivePtr<Node>> nodes;
  if (Scene* const scene = Stage::get().runningScene()) scene->walk([&](Node& n) { nodes.emplace_back(&n); });
  // Nodes of equal z-order end up in reverse of the walk: A, B and C at 0, 1 and 0 come out as B,
  // C, A.
  std::ranges::stable_sort(nodes, {}, [](const auto& node) { return node->globalZOrder(); });
  std::ranges::reverse(nodes);
  return nodes;
}

bool canHear(const Node& node) { return node.isRunning() && Stage::get().takesInput(); }

}  // namespace

void Input::touchBegan(Vec2 location) {
  cancelTouch();
  touch_ = {location, location, location};
  for (const auto& node : nodesFromTheTop()) {
    if (canHear(*node) && node->onTouchBegan(touch_)) {
      claimant_ = node;
      Stage::get().requestFrame();
      return;
    }
  }
}

void Input::touchMoved(Vec2 location) {
  // The temporary pointer keeps the node alive should its handler give up the claim.
  if (follow(location)) IntrusivePtr(claimant_)->onTouchMoved(touch_);
}

void Input::touchEnded(Vec2 location) {
  // The claim is cleared before the call, so a handler that cancels the touch finds nothing to
  // cancel.
  if (follow(location)) std::exchange(claimant_, nullptr)->onTouchEnded(touch_);
}

void Input::cancelTouch() {
  if (!claimant_) return;
  std::exchange(claimant_, nullptr)->onTouchCancelled(touch_);
  Stage::get().requestFrame();
}

void Input::keyReleased(Key key) {
  for (const auto& node : nodesFromTheTop()) {
    if (canHear(*node)) node->onKeyReleased(key);
  }
  Stage::get().requestFrame();
}

bool Input::follow(Vec2 location) {
  // A claimant that can no longer hear gets a cancellation instead of the move or the end.
  if (claimant_ && !canHear(*claimant_)) cancelTouch();
  if (!claimant_) return false;
  touch_.previous = std::exchange(touch_.location, location);
  Stage::get().requestFrame();
  return true;
}

}  // namespace platform
