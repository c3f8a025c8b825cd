#pragma once

#include <cmath>

#include "platform/core/intrusive_ptr.h"

namespace platform {

class Action;
class Node;

using ActionPtr = IntrusivePtr<Action>;

// A change to a node over time. The node owns the actions that it runs; an action never owns its node.
class Action : public RefCounted {
 public:
  static constexpr int kNoTag = -1;

  // In seconds; infinite for an action without end.
  float duration() const { return duration_; }
  bool isFinite() const { return std::isfinite(duration_); }

  // True for the actions that have no progress to ease or loop, as against timed ones of no length.
  virtual bool isInstant() const { return false; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // The same action, not started and without its tag.
  virtual ActionPtr clone() const = 0;

  // Empty for an action that cannot be played backwards.
  virtual ActionPtr reverse() const { return nullptr; }

  virtual void start(Node& target);
  virtual void stop() { target_ = nullptr; }
  bool isRunning() const { return target_ != nullptr; }

  // Lets time pass, and stops the action once it has all passed.
  void step(float seconds);

  // Brings the target to where it is `seconds` after the start. An ease may overshoot either end.
  virtual void seek(float seconds) = 0;

 protected:
  explicit Action(float duration) : duration_(duration) {}

  Node& target() const { return *target_; }

 private:
  const float duration_;
  double elapsed_ = 0;
  int tag_ = kNoTag;
  Node* target_ = nullptr;
};

}  // namespace platform
