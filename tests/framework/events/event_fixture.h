#pragma once

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "framework/loader/extended_nodes.h"
#include "framework/util/node_lookup.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace scarecrow::testing_events {

// A stage whose scene holds the owners of the scene files that a test loads.
class Stage : public testing::Test {
 protected:
  Stage() { engine.show(scene); }

  // A new owner on the stage, with the file applied to it.
  IntrusivePtr<NodeExt_> load(const std::string& xml) {
    auto owner = NodeExt_::create();
    scene->addChild(owner);
    loadInto(*owner, xml);
    return owner;
  }

  static void loadInto(NodeExt& owner, const std::string& xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    owner.load(document.first_child());
  }

  static Node& at(NodeExt& owner, const std::string& path) {
    Node* const node = owner.getChildByPath(path);
    if (!node) throw std::runtime_error("no node at " + path);
    return *node;
  }

  testing_support::TestEngine engine;
  IntrusivePtr<platform::Scene> scene = make<platform::Scene>();
};

}  // namespace scarecrow::testing_events
