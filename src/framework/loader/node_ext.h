#pragma once

#include <pugixml.hpp>

#include <list>
#include <map>
#include <string>

#include "framework/core/vocabulary.h"
#include "framework/effects/effect.h"
#include "framework/events/events_list.h"
#include "framework/text/param_collection.h"

namespace scarecrow {

// Mixed into a node class, it lets the node load its own scene file and keep the named actions, events and
// effects of that file. Code reports what happens with `runEvent`, and the file decides how it looks.
class NodeExt {
 public:
  virtual ~NodeExt() = default;

  virtual bool init() { return true; }

  // Null when the object is not a node.
  virtual Node* asNodePointer() { return dynamic_cast<Node*>(this); }

  // Each load adds to what is there, and ends by running "onInit".
  virtual void load(const std::string& directory, const std::string& file);
  virtual void load(const std::string& path);
  virtual void load(pugi::xml_node root);

  // Does nothing when the file has no event of that name.
  void runEvent(const std::string& name);

  // A template, to be cloned and never run. Empty when there is none.
  ActionPtr getAction(const std::string& name) const;

  Node* getChildByPath(const std::string& path);
  Node* getChildByPath(const std::list<int>& tags);

  ParamCollection& getParamCollection() { return paramCollection_; }
  const ParamCollection& getParamCollection() const { return paramCollection_; }

  // Attaches a copy of the effect to the effect sprite at the path, if there is one.
  void applyEffect(const Effect& effect, const std::string& path, int order);
  // Attaches the effects that were held back by autoapply="false".
  void applyAllLoadedEffects();

  // The hooks through which a class takes part in loading. Those that return a bool tell whether they took
  // what was offered; a property is offered by id before the loader tries it, and by name after it has
  // failed.
  virtual Callback get_callback_by_description(const std::string& /*name*/) { return {}; }
  virtual bool setProperty(int /*id*/, const std::string& /*value*/) { return false; }
  virtual bool setProperty(const std::string& /*name*/, const std::string& /*value*/) { return false; }
  virtual bool loadXmlEntity(const std::string& tag, pugi::xml_node element);

  // The readers of the sections of the same names.
  void loadActions(pugi::xml_node section);
  void loadEvents(pugi::xml_node section);
  void loadEffects(pugi::xml_node section);
  void loadParams(pugi::xml_node section);

 protected:
  // For the overrides of `get_callback_by_description`. Empty when no handler has the name.
  static Callback handlerNamed(const std::string& name, const std::map<std::string, Callback>& handlers);

 private:
  std::map<std::string, EventsList> events_;
  std::map<std::string, ActionPtr> actionTemplates_;
  ParamCollection paramCollection_;
  std::vector<IntrusivePtr<Effect>> loadedEffects_;
  bool autoApplyDisabled_ = false;
};

}  // namespace scarecrow
