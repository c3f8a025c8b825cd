/*
 * Checks the ways to find a node from another one, by a path of names or by a list of tags, and
 * the test of whether a point lies in a node. The path tests share one small tree below the
 * fixture's scene, and the point test builds its own pair of nodes.
 */
#include "framework/util/node_lookup.h"

#include <gmock/gmock.h>

#include "framework/core/on_stage.h"

namespace scarecrow {
namespace {

using platform::Vec2;

// The tree is scene > root > (a > b > c, x). Node b has both a name and the tag 2, while c has
// just the tag 5, so c is reached by tags alone.
class NodePaths : public OnStage {
 protected:
  NodePaths() {
    scene->addChild(root, 0, "root");
    root->addChild(a, 0, "a");
    root->addChild(x, 0, "x");
    a->addChild(b, 0, 2);
    b->setName("b");
    b->addChild(c, 0, 5);
  }

  IntrusivePtr<Node> root = make<Node>();
  IntrusivePtr<Node> a = make<Node>();
  IntrusivePtr<Node> x = make<Node>();
  IntrusivePtr<Node> b = make<Node>();
  IntrusivePtr<Node> c = make<Node>();
};

TEST_F(NodePaths, FollowNamesParentsAndTheScene) {
  const struct {
    const char* path;
    Node* found;
  } cases[] = {
      {"", root.get()},           {"a/b", b.get()},         {"a/b/", b.get()},     {"../root/x", x.get()},
      {"./a", a.get()},           {".", root.get()},        {"/", scene.get()},    {"/root/a", a.get()},
      {"a//b", nullptr},          {"a/missing/b", nullptr}, {"../../..", nullptr}, {"a/./../x", x.get()},
      {"/root//root/x", x.get()},  // Each empty piece of a path from the scene goes back to it.
  };
  // A closing slash is harmless, but an empty piece inside a relative path finds nothing. From
  // root, "../../.." climbs past the scene and ends in null.
  for (const auto& [path, found] : cases) EXPECT_EQ(getNodeByPath(root.get(), path), found) << path;
  EXPECT_EQ(getNodeByPath(nullptr, "a"), nullptr);
  EXPECT_EQ(findNode<platform::Scene>(*root, "/"), scene.get());
  EXPECT_EQ(findNode<platform::Scene>(*root, "a"), nullptr);

  // A node in no scene finds the running one.
  const auto loose = make<Node>();
  EXPECT_EQ(getNodeByPath(loose.get(), "/"), engine.runningScene());
}

TEST_F(NodePaths, FollowTags) {
  EXPECT_EQ(getNodeByTagsPath(a.get(), {}), a.get());
  EXPECT_EQ(getNodeByTagsPath(a.get(), {2, 5}), c.get());
  // Tags are followed downwards in the order given, one level for each.
  EXPECT_EQ(getNodeByTagsPath(a.get(), {5, 2}), nullptr);
  EXPECT_EQ(getNodeByTagsPath(nullptr, {}), nullptr);
}

TEST_F(NodePaths, ThatAreRequiredLogTheirAbsenceOnce) {
  EXPECT_EQ(expectNode(*root, "a/b"), b.get());
  EXPECT_EQ(expectNode(*root, "gone"), nullptr);
  EXPECT_EQ(expectNode(*root, "gone"), nullptr);
  // Two failed lookups of the same path leave one warning.
  EXPECT_EQ(warningsWith("the scene lacks the node [gone]"), 1);
}

TEST(PointInNode, IsStrictlyInsideAShownNode) {
  const auto parent = make<Node>();
  const auto node = make<Node>();
  parent->addChild(node);
  node->setContentSize({100, 50});
  node->setPosition({10, 10});
  node->setScale(2);
  EXPECT_TRUE(checkPointInNode(node.get(), {11, 11}));
  // Scaled by 2 from (10, 10), the node covers 10 to 210 across and 10 to 110 up.
  EXPECT_TRUE(checkPointInNode(node.get(), {209, 109}));
  EXPECT_FALSE(checkPointInNode(node.get(), {10, 50}));  // On the left edge.
  EXPECT_FALSE(checkPointInNode(node.get(), {211, 50}));
  EXPECT_FALSE(checkPointInNode(nullptr, {0, 0}));
  parent->setVisible(false);
  EXPECT_FALSE(checkPointInNode(node.get(), {50, 50}));
}

}  // namespace
}  // namespace scarecrow
