/*
 * Attaches a node, loaded beforehand from the event's child element, to the target and then places
 * it.
 */
#include "framework/events/event_create_node.h"

#include "framework/loader/node_ext.h"
#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "platform/core/numbers.h"

namespace scarecrow {

void EventCreateNode::execute(NodeExt& owner) {
  Node* const target = getTarget(owner);
  // A node that still has a parent is left where it is, so repeated runs add it once until it is
  // detached.
  if (!target || !node_ || node_->parent()) return;

  const Node* const ownerNode = owner.asNodePointer();
  target->addChild(node_);
  node_->setPosition(offset_ + (ownerNode ? ownerNode->position() : Vec2(0, 0)));
  // Needs the position set just above: with an additional order of 10, y 300 gives -290 and y 100
  // gives -90, which is in front.
  node_->setLocalZOrder(platform::saturate<int>(static_cast<float>(additionalZOrder_) - node_->position().y));
}

void EventCreateNode::setParam(const std::string& name, const std::string& value) {
  if (name == "posinfo_offset") offset_ = strToPoint(value);
  if (name == "additionalzorder") additionalZOrder_ = strToInt(value);
  EventBase::setParam(name, value);
}

void EventCreateNode::loadXmlEntity(const std::string& tag, pugi::xml_node element) {
  if (tag == "node") node_ = xmlLoader::load_node(element);
}

}  // namespace scarecrow
