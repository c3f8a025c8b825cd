#pragma once

#include <list>
#include <string>

#include "framework/core/vocabulary.h"
#include "framework/util/logging.h"

namespace scarecrow {

// Follows names joined by "/", where ".." is the parent, "." the node itself, and a leading "/" the scene.
// Null as soon as a step finds nothing.
Node* getNodeByPath(Node* start, const std::string& path);
Node* getNodeByTagsPath(Node* start, const std::list<int>& tags);

// Null when there is no node of that class at the path.
template <class T = Node>
T* findNode(Node& start, const std::string& path) {
  return dynamic_cast<T*>(getNodeByPath(&start, path));
}

// The same for a node that a scene file has to provide: its absence is logged, once.
template <class T = Node>
T* expectNode(Node& start, const std::string& path) {
  T* const node = findNode<T>(start, path);
  if (!node) log_once("the scene lacks the node [%s]", path.c_str());
  return node;
}

// True when the node is shown and the point, in its parent's coordinates, is strictly inside its bounds.
bool checkPointInNode(const Node* node, Vec2 point, int /*unused*/ = 0);

}  // namespace scarecrow
