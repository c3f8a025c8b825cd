/*
 * Plays several actions as one, in turn or side by side. Both classes turn their own time into
 * that of their parts, and end a part by seeking its full duration before stopping it. The part
 * that is still going at the end is stopped together with the whole.
 */
#include "platform/actions/groups.h"

#include "platform/actions/composite_action.h"
#include "platform/actions/instants.h"
#include "platform/actions/tweens.h"

namespace platform::actions {
namespace {

class Sequence final : public CompositeAction {
 public:
  explicit Sequence(const Parts& parts) : CompositeAction(total(parts), parts) {}

  ActionPtr clone() const override { return make<Sequence>(clonedParts()); }

  void start(Node& node) override {
    CompositeAction::start(node);
    index_ = 0;
    partStart_ = 0;
    // Later parts start only when their turn comes, so a tween among them reads its starting value
    // from where the part before it left the node.
    current().start(node);
  }

  void seek(float seconds) override {
    // With parts of 1 and 2 seconds, seek(1.5) finishes the first and seeks the second to 0.5.
    // Instant parts last 0 seconds, so a run of them passes in one step.
    while (index_ + 1 < parts().size() && seconds >= partStart_ + current().duration()) {
      finish(current());
      // A callback in the finished part may have stopped the whole, and then there is no target to
      // start the next part on.
      if (!isRunning()) return;
      partStart_ += current().duration();
      ++index_;
      current().start(target());
    }
    // Subtraction could leave the last part a hair short of its end.
    current().seek(seconds == duration() ? current().duration() : seconds - partStart_);
  }

 private:
  static float total(const Parts& parts) {
    float seconds = 0;
    for (const ActionPtr& part : parts) seconds += part->duration();
    return seconds;
  }

  Action& current() const { return *parts()[index_]; }

  std::size_t index_ = 0;
  float partStart_ = 0;
};

class Spawn final : public CompositeAction {
 public:
  explicit Spawn(const Parts& parts) : CompositeAction(longest(parts), parts) {}

  ActionPtr clone() const override { return make<Spawn>(clonedParts()); }

  void start(Node& node) override {
    CompositeAction::start(node);
    for (const ActionPtr& part : parts()) part->start(node);
  }

  void seek(float seconds) override {
    for (const ActionPtr& part : parts()) {
      // Skips parts that ended earlier, and all the rest once a callback has stopped the whole.
      if (!part->isRunning()) continue;
      if (part->duration() < duration() && seconds >= part->duration()) {
        finish(*part);
      } else {
        part->seek(seconds);
      }
    }
  }

 private:
  static float longest(const Parts& parts) {
    // The maximum of an empty range is undefined, so spawn() turns away an empty list first.
    return std::ranges::max(parts, {}, [](const ActionPtr& part) { return part->duration(); })->duration();
  }
};

}  // namespace

ActionPtr sequence(const std::vector<ActionPtr>& parts) {
  return parts.empty() ? nullptr : make<Sequence>(parts);
}

ActionPtr spawn(const std::vector<ActionPtr>& parts) { return parts.empty() ? nullptr : make<Spawn>(parts); }

ActionPtr after(float seconds, std::function<void()> function) {
  return sequence({delay(seconds), call(std::move(function))});
}

}  // namespace platform::actions
