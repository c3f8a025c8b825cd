#pragma once

#include "framework/events/event_action.h"

namespace scarecrow {

// Runs a named action, and a sound, after a delay that every such event of the whole program adds its
// interval to. A list of them thus staggers its animations.
class EventSequenceAction : public EventAction {
 public:
  void execute(NodeExt& owner) override;
  void setParam(const std::string& name, const std::string& value) override;

  // Every load of a scene file does this.
  static void resetRunningDelay() { _intervalCumulative = 0; }

 private:
  void runAction(const ActionPtr& action, Node& target);
  void playAudio() const;

  static inline float _intervalCumulative = 0;

  float interval_ = 0;
  std::string sound_;
  std::string resetMode_;  // "before" or "after" its action, the running delay goes back to this interval.
};

class EventRunSequenceAction : public EventSequenceAction {
 public:
  bool init() override { return presetState("run"); }
};

}  // namespace scarecrow
