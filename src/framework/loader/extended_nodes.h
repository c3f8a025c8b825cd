#pragma once

#include "framework/loader/node_ext.h"
#include "platform/scene/layer.h"

namespace scarecrow {

// A plain node, and a plain layer, that can carry the actions, events and effects of a scene file.

class NodeExt_ : public Node, public NodeExt {
 public:
  static IntrusivePtr<NodeExt_> create() { return makeAndInit<NodeExt_>(); }
};

class LayerExt : public platform::Layer, public NodeExt {
 public:
  static IntrusivePtr<LayerExt> create() { return makeAndInit<LayerExt>(); }

  bool init() override { return true; }
};

}  // namespace scarecrow
