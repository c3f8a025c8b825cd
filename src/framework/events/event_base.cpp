/*
 * Builds events by key through the shared factory, and finds the node that an event acts on from a
 * path or a list of tags.
 */
#include "framework/events/event_base.h"

#include "framework/loader/factory.h"
#include "framework/loader/node_ext.h"
#include "framework/text/converters.h"

namespace scarecrow {

IntrusivePtr<EventBase> EventBase::create(const std::string& key) {
  return Factory::shared()->build<EventBase>(key);
}

void EventBase::setParam(const std::string& name, const std::string& value) {
  if (name == "target") pathToTarget_ = value;
  if (name == "targettags") {
    std::vector<std::string> tags;
    split(tags, value, ',');
    // Tags are appended: "1,2" followed by a second "targettags" of "3" leaves 1, 2, 3.
    for (const std::string& tag : tags) tagsToTarget_.push_back(strToInt(tag));
  }
}

Node* EventBase::getTarget(NodeExt& owner) const {
  return tagsToTarget_.empty() ? owner.getChildByPath(pathToTarget_) : owner.getChildByPath(tagsToTarget_);
}

}  // namespace scarecrow
