/*
 * Wraps a function as an action of no length, which runs on the first seek after a start. The
 * factories differ only in the function they wrap.
 */
#include "platform/actions/instants.h"

#include "platform/scene/node.h"

namespace platform::actions {
namespace {

class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node&)> function) : Action(0), function_(std::move(function)) {}

  bool isInstant() const override { return true; }
  ActionPtr clone() const override { return make<Instant>(function_); }

  void seek(float) override {
    // A further seek without a new start does nothing, so the function runs once per start.
    if (!isRunning()) return;
    Node& node = target();
    // Comes after the target is read, since stopping clears it, and before the call, so that the
    // function finds the action already ended and a restart from within is not undone.
    stop();
    function_(node);
  }

 private:
  const std::function<void(Node&)> function_;
};

ActionPtr callOnTarget(std::function<void(Node&)> function) { return make<Instant>(std::move(function)); }

}  // namespace

ActionPtr call(std::function<void()> function) {
  return callOnTarget([function = std::move(function)](Node&) { function(); });
}

ActionPtr show() {
  return callOnTarget([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
  return callOnTarget([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() { return callOnTarget(&Node::removeFromParent); }

}  // namespace platform::actions
