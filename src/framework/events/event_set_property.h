#pragma once

#include "framework/events/event_base.h"

namespace scarecrow {

// Gives the target a property, as an attribute of its element would.
class EventSetProperty : public EventBase {
 public:
  void execute(NodeExt& owner) override;
  void setParam(const std::string& name, const std::string& value) override;

 private:
  int propertyId_ = 0;
  std::string propertyName_;
  std::string value_;
};

}  // namespace scarecrow
