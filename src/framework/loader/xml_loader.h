#pragma once

#include <pugixml.hpp>

#include <string>

#include "framework/core/vocabulary.h"
#include "framework/text/param_collection.h"

namespace scarecrow {

class EventBase;
class NodeExt;
class ScrollMenu;

// Turns scene files into nodes. Their sections are read here, their attributes in properties.cpp and their
// action texts in action_language.cpp. Nothing here throws: what cannot be read is logged and skipped.
class xmlLoader {
 public:
  xmlLoader() = delete;

  // Texts that code publishes, and that scene files name as "##name##".
  class macros {
   public:
    macros() = delete;

    static void set(const std::string& name, const std::string& value);
    // The name itself when nothing is stored under it.
    static std::string get(const std::string& name);
    static void erase(const std::string& name);
    static void clear();

    // Expands every reference. A text whose expansion has no end is left as it is.
    static std::string parse(const std::string& text);
  };

  // A new node; empty when none can be built.
  static IntrusivePtr<Node> load_node(const std::string& path);
  static IntrusivePtr<Node> load_node(pugi::xml_node element);

  // Applies the template, then the attributes, then the sections, to a node that exists.
  static void load(Node& node, const std::string& path);
  static void load(Node& node, pugi::xml_node element);

  // Adds the "name" and "value" of each entry of a parameter file.
  static void load(ParamCollection& collection, const std::string& path);

  static void load_children(Node& parent, pugi::xml_node section);
  static void load_scrollmenu_items(ScrollMenu& menu, pugi::xml_node section);
  static void load_nonscissor_children(ScrollMenu& menu, pugi::xml_node section);

  // The node that a child element stands for: by "template", "path", "name" or "type", the first that
  // yields one. The element is not applied to it.
  static IntrusivePtr<Node> getorbuild_node(Node& parent, pugi::xml_node element);

  // Each is empty when the text describes none.
  static ActionPtr load_action(const std::string& text);
  static ActionPtr load_action(pugi::xml_node element);
  static IntrusivePtr<EventBase> load_event(pugi::xml_node element);

  // False when the id is that of no property. A node of another kind is left alone, and that counts as done.
  static bool setProperty(Node& node, int id, const std::string& value);
  static void setProperty(Node& node, const std::string& name, const std::string& value);
  // 0 for a name that is that of no property.
  static int strToPropertyType(const std::string& name);
  // Gives an id a further name. A name that has an id keeps it.
  static void boolProperty(const std::string& name, int id);

  // Names every property, on the first lookup. One leading underscore, since two would be reserved.
  class _autogillproperties {
   public:
    _autogillproperties() = delete;

    static void fill();
  };

  // The directory is the screen whose file is being loaded, which is asked for its buttons' callbacks.
  // There is one slot, not a stack.
  static void bookDirectory(NodeExt* owner);
  static void unbookDirectory();
  static NodeExt* getDirectory();
};

}  // namespace scarecrow
