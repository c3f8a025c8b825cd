#pragma once

#include <functional>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

// Lets time pass for the nodes of a tree. What is to be stepped is listed, and held, before anything is,
// so a callback may change the tree in any way; what it starts waits for the next step.
class Animator {
 public:
  // False when nothing in the tree moves. Once `stop` holds, as when a step has asked for another scene,
  // nothing more of the tree is stepped.
  bool step(Node& root, float seconds, const std::function<bool()>& stop = {});

 private:
  struct Job {
    IntrusivePtr<Node> node;
    ActionPtr action;  // Empty for the node's own update.
  };

  std::vector<Job> jobs_;
};

}  // namespace platform
