/*
 * Finds nodes by walking the tree one step at a time, by name or by tag. A null node is carried
 * through the remaining steps untouched, so a failed step or a null start gives null at the end.
 */
#include "framework/util/node_lookup.h"

#include "framework/text/converters.h"
#include "platform/app/stage.h"

namespace scarecrow {
namespace {

Node* sceneOf(Node& node) {
  Node* root = &node;
  while (root->parent()) root = root->parent();
  // A root that is no scene means the node hangs in a detached tree, and the running scene stands
  // in.
  return dynamic_cast<platform::Scene*>(root) ? root : platform::Stage::get().runningScene();
}

Node* follow(Node& node, const std::string& step, bool pathIsAbsolute) {
  // At the root this gives null, which ends the lookup.
  if (step == "..") return node.parent();
  if (step == ".") return &node;
  if (step.empty() && pathIsAbsolute) return sceneOf(node);
  return node.getChildByName(step);
}

}  // namespace

Node* getNodeByPath(Node* start, const std::string& path) {
  std::vector<std::string> steps;
  split(steps, path, '/');
  Node* node = start;
  for (const std::string& step : steps) {
    if (node) node = follow(*node, step, path.starts_with('/'));
  }
  return node;
}

Node* getNodeByTagsPath(Node* start, const std::list<int>& tags) {
  Node* node = start;
  for (const int tag : tags) {
    if (node) node = node->getChildByTag(tag);
  }
  // With no tags this is `start` itself.
  return node;
}

bool checkPointInNode(const Node* node, Vec2 point, int) {
  return node && node->isShown() && node->boundingBox().contains(point);
}

}  // namespace scarecrow
