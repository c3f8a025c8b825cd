#pragma once

#include "framework/events/event_base.h"

namespace scarecrow {

// Adds the node that its element describes to the target, unless that node is attached already. The node
// is placed from the owner's position, and the lower it stands the further in front it is drawn.
class EventCreateNode : public EventBase {
 public:
  void execute(NodeExt& owner) override;
  void setParam(const std::string& name, const std::string& value) override;
  void loadXmlEntity(const std::string& tag, pugi::xml_node element) override;

 private:
  Vec2 offset_{0, 0};
  IntrusivePtr<Node> node_;
  int additionalZOrder_ = 0;
};

}  // namespace scarecrow
