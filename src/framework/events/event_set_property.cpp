/*
 * Stores a property under both its id and its name, then applies the value to the target.
 */
#include "framework/events/event_set_property.h"

#include "framework/loader/xml_loader.h"

namespace scarecrow {

void EventSetProperty::execute(NodeExt& owner) {
  Node* const target = getTarget(owner);
  // The id is tried first, and the name only when setting by id reports failure.
  if (target && !xmlLoader::setProperty(*target, propertyId_, value_)) {
    xmlLoader::setProperty(*target, propertyName_, value_);
  }
}

void EventSetProperty::setParam(const std::string& name, const std::string& value) {
  if (name == "property") {
    propertyId_ = xmlLoader::strToPropertyType(value);
    propertyName_ = value;
  }
  if (name == "value") value_ = value;
  EventBase::setParam(name, value);
}

}  // namespace scarecrow
