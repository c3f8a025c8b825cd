#pragma once

#include <algorithm>
#include <map>

namespace scarecrow {

// Numbered listeners of one callback type F. `Owner` only tells one kind of observer from another.
template <class Owner, class F>
class Observer {
 public:
  // Replaces the listener of that id, if there is one.
  void add(int id, F listener) { listeners_[id] = std::move(listener); }
  // Under the next id that this observer has not handed out, which it gives back.
  int add(F listener) {
    while (listeners_.contains(nextId_)) ++nextId_;
    add(nextId_, std::move(listener));
    return nextId_++;
  }
  void remove(int id) { listeners_.erase(id); }
  std::size_t size() const { return listeners_.size(); }

  // Blocks nest. While one is in force, events reach nobody.
  void block() { ++blocked_; }
  void unblock() { --blocked_; }

  // Calls the listeners by ascending id. Any of them may remove any.
  template <class... Arguments>
  void pushEvent(Arguments&&... arguments) const {
    if (blocked_ != 0) return;
    for (const auto& [id, listener] : std::map(listeners_)) {
      if (listeners_.contains(id)) listener(arguments...);
    }
  }

 private:
  int blocked_ = 0;
  std::map<int, F> listeners_;
  int nextId_ = 0;
};

}  // namespace scarecrow
