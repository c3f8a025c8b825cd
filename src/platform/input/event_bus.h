#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace platform {

// Custom events, raised and heard by name.
class EventBus : public Service<EventBus> {
 public:
  using Handler = std::function<void()>;

  // Listens for as long as it is kept. It may be dropped at any time, in the middle of an event too.
  using Listener = std::shared_ptr<Handler>;

  // Lower priorities hear first.
  [[nodiscard]] Listener listen(std::string_view name, int priority, Handler handler);
  void raise(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    std::weak_ptr<Handler> handler;
  };

  void forgetDropped();

  std::multimap<int, Entry> entries_;
};

}  // namespace platform
