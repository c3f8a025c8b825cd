#pragma once

#include "framework/events/event_base.h"

namespace scarecrow {

// Runs a clone of one of the owner's named actions on the target, or stops such a clone.
class EventAction : public EventBase {
 public:
  void execute(NodeExt& owner) override;
  void setParam(const std::string& name, const std::string& value) override;
  std::string getParam(const std::string& name) const override;

 protected:
  bool presetState(const std::string& state);

 private:
  std::string actionName_;
  std::string state_;
};

class EventRunAction : public EventAction {
 public:
  bool init() override { return presetState("run"); }
};

class EventStopAction : public EventAction {
 public:
  bool init() override { return presetState("stop"); }
};

// Stops every action of the target and of all below it.
class EventStopAllAction : public EventAction {
 public:
  void execute(NodeExt& owner) override { stopRecursive(getTarget(owner)); }

 private:
  static void stopRecursive(Node* node);
};

}  // namespace scarecrow
