/*
 * Staggers actions and sounds by a running delay that all events of this kind share. Each execute
 * adds its interval first, then schedules its work on the target after the total so far: three
 * intervals of 0.2 start at 0.2, 0.4 and 0.6.
 */
#include "framework/events/event_sequence_action.h"

#include "framework/audio/audio_engine.h"
#include "framework/loader/node_ext.h"
#include "framework/text/converters.h"
#include "platform/actions/groups.h"
#include "platform/actions/instants.h"
#include "platform/actions/tweens.h"
#include "platform/core/process_state.h"

namespace scarecrow {

namespace actions = platform::actions;

const platform::ProcessState runningDelayForgotten{EventSequenceAction::resetRunningDelay};

void EventSequenceAction::execute(NodeExt& owner) {
  // Added before the target is looked up, so an event without a target still takes its place in
  // the stagger.
  _intervalCumulative += interval_;
  Node* const target = getTarget(owner);
  if (!target) return;

  if (const std::string name = getParam("action"); !name.empty()) runAction(owner.getAction(name), *target);
  if (!sound_.empty()) {
    // The captured reference keeps this event alive until the sound is due. In "before" mode,
    // runAction has already put the delay back, and the sound uses that new value.
    target->runAction(
        actions::after(_intervalCumulative, [self = IntrusivePtr(this)] { self->playAudio(); }));
  }
}

void EventSequenceAction::setParam(const std::string& name, const std::string& value) {
  if (name == "interval") interval_ = strToFloat(value);
  if (name == "sound") sound_ = value;
  if (name == "reset") resetMode_ = value;
  EventAction::setParam(name, value);
}

void EventSequenceAction::runAction(const ActionPtr& action, Node& target) {
  if (resetMode_ == "before") _intervalCumulative = interval_;

  std::vector<ActionPtr> steps = {actions::delay(_intervalCumulative)};
  // Without the action, the delay and any reset after it still run.
  if (action) steps.push_back(action->clone());
  if (resetMode_ == "after")
    steps.push_back(actions::call([interval = interval_] { _intervalCumulative = interval; }));
  target.runAction(actions::sequence(steps));
}

void EventSequenceAction::playAudio() const { AudioEngine::shared()->playFx(sound_); }

}  // namespace scarecrow
