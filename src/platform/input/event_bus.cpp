/*
 * Calls handlers by event name in order of priority, and holds them weakly, so that dropping a
 * listener is enough to silence it.
 */
#include "platform/input/event_bus.h"

namespace platform {

EventBus::Listener EventBus::listen(std::string_view name, int priority, Handler handler) {
  forgetDropped();
  auto listener = std::make_shared<Handler>(std::move(handler));
  entries_.emplace(priority, Entry{std::string(name), listener});
  return listener;
}

void EventBus::raise(std::string_view name) const {
  // Over a copy, because a handler may start to listen.
  for (const auto& [priority, entry] : std::multimap(entries_)) {
    if (entry.name != name) continue;
    // The lock keeps a handler alive through its own call, even if it drops its listener.
    if (const Listener handler = entry.handler.lock()) (*handler)();
  }
}

void EventBus::forgetDropped() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.handler.expired(); });
}

}  // namespace platform
