#pragma once

#include <vector>

#include "framework/events/event_base.h"

namespace scarecrow {

// The reactions that a scene file gives one event name.
class EventsList : public std::vector<IntrusivePtr<EventBase>> {
 public:
  // Over a copy, which holds each event for as long as it runs.
  void execute(NodeExt& owner) const {
    for (const auto& event : EventsList(*this)) event->execute(owner);
  }
};

}  // namespace scarecrow
