#pragma once

#include <pugixml.hpp>

#include <list>
#include <string>

#include "framework/core/vocabulary.h"

namespace scarecrow {

class NodeExt;

// One reaction of a scene file. Its element's attributes are its parameters.
class EventBase : public platform::RefCounted {
 public:
  // Empty when the key is not that of an event.
  static IntrusivePtr<EventBase> create(const std::string& key);

  // Sets a kind's defaults, before any parameter.
  virtual bool init() { return true; }

  virtual void execute(NodeExt& owner) = 0;

  // Unknown names are ignored, and read as empty.
  virtual void setParam(const std::string& name, const std::string& value);
  virtual std::string getParam(const std::string& /*name*/) const { return {}; }

  // Is offered each child of the event's element.
  virtual void loadXmlEntity(const std::string& /*tag*/, pugi::xml_node /*element*/) {}

  // By the tags if there are any, else by the path, else the owner's own node. Null when it is not found.
  Node* getTarget(NodeExt& owner) const;

  const std::list<int>& getTagsToTarget() const { return tagsToTarget_; }
  void setTagsToTarget(const std::list<int>& tags) { tagsToTarget_ = tags; }
  const std::string& getPathToTarget() const { return pathToTarget_; }
  void setPathToTarget(const std::string& path) { pathToTarget_ = path; }

 private:
  std::list<int> tagsToTarget_;
  std::string pathToTarget_;
};

}  // namespace scarecrow
