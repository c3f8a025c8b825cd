/*
 * Starts a clone of one of the owner's named actions on a target node, or stops it there by tag.
 * Which of the two happens depends on a state that the run and stop kinds preset in init, and that
 * a later "state" parameter replaces.
 */
#include "framework/events/event_action.h"

#include "framework/loader/node_ext.h"
#include "platform/host/host.h"

namespace scarecrow {

void EventAction::execute(NodeExt& owner) {
  const ActionPtr action = owner.getAction(actionName_);
  Node* const target = getTarget(owner);

  // The owner need not be a node, and the warnings then show an empty context.
  const char* const context = owner.asNodePointer() ? owner.asNodePointer()->name().c_str() : "";
  if (!target) {
    platform::logWarning("EventAction::execute: cannot find target. context: [%s], path: [%s]", context,
                         getPathToTarget().c_str());
  }
  if (!action) {
    platform::logWarning("EventAction::execute: cannot find action. context: [%s], action name: [%s]",
                         context, actionName_.c_str());
  }
  // Comes after both checks, so that a run in which both lookups fail logs both.
  if (!target || !action) return;

  // A clone is tagged with the id of its template, by which any event of this owner can stop it.
  if (state_ == "run") {
    const ActionPtr clone = action->clone();
    clone->setTag(action->id());
    target->runAction(clone);
  } else if (state_ == "stop") {
    target->stopActionByTag(action->id());
  }
}

void EventAction::setParam(const std::string& name, const std::string& value) {
  if (name == "action") actionName_ = value;
  if (name == "state") state_ = value;
  EventBase::setParam(name, value);
}

// The state is not reported: "state" reads as empty, like an unknown name.
std::string EventAction::getParam(const std::string& name) const {
  return name == "action" ? actionName_ : "";
}

bool EventAction::presetState(const std::string& state) {
  setParam("state", state);
  return true;
}

// A null node, from a target that was not found, is ignored.
void EventStopAllAction::stopRecursive(Node* node) {
  if (node) node->walk(&Node::stopAllActions);
}

}  // namespace scarecrow
