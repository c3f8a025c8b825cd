#pragma once

#include "platform/scene/node.h"

namespace platform {

// A node that stands for a whole screenful of others.
class Layer : public Node {
 public:
  // Gives the layer the size of the design area. A layer works as well without.
  bool init();
};

}  // namespace platform
