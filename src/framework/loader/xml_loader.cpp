/*
 * Builds and fills node trees from the elements of scene files. `load` applies an element's
 * template, then its attributes, then its sections; the "children" section finds or builds further
 * nodes and loads them in turn, so the whole works by recursion. One nesting counter, shared by
 * `load` and `load_node`, bounds it. While an object loads its file, it is booked as the
 * directory, against which callback names are resolved.
 */
#include "framework/loader/xml_loader.h"

#include "framework/events/event_base.h"
#include "framework/loader/factory.h"
#include "framework/loader/nesting.h"
#include "framework/loader/scene_file.h"
#include "framework/text/xml_file.h"
#include "framework/ui/scroll_menu.h"
#include "framework/util/node_lookup.h"
#include "platform/files/assets.h"
#include "platform/host/host.h"
#include "platform/scene/scene.h"

namespace scarecrow {
namespace {

// A section is read only on a node of the class that can use it, and passed over on any other.
struct Section {
  std::string_view tag;
  void (*read)(Node&, pugi::xml_node);
};

template <class Reader, auto read>
void readAs(Node& node, pugi::xml_node section) {
  // On a node of another class the section is passed over without a log entry.
  if (auto* const reader = dynamic_cast<Reader*>(&node)) std::invoke(read, *reader, section);
}

constexpr Section kSections[] = {
    {"children", xmlLoader::load_children},
    {"items", readAs<ScrollMenu, xmlLoader::load_scrollmenu_items>},
    {"children_nonscissor", readAs<ScrollMenu, xmlLoader::load_nonscissor_children>},
    {"actions", readAs<NodeExt, &NodeExt::loadActions>},
    {"events", readAs<NodeExt, &NodeExt::loadEvents>},
    {"effects", readAs<NodeExt, &NodeExt::loadEffects>},
};

NodeExt* directory = nullptr;
// Holds a reference to the booked object's node, so that the plain pointer beside it stays valid;
// the two are to be changed together.
IntrusivePtr<Node> directoryNode;
Nesting::Limits elementNesting{"elements"};

void readSection(Node& node, pugi::xml_node element) {
  const std::string tag = element.name();
  for (const Section& section : kSections) {
    if (section.tag == tag) return section.read(node, element);
  }
  auto* const extension = dynamic_cast<NodeExt*>(&node);
  // Tags that the table does not know go to the node's own hook, which takes "paramcollection" by
  // default; what nobody takes is logged.
  if (extension && extension->loadXmlEntity(tag, element)) return;
  log_once("xml node will not reading. path=[%s]", element.path().c_str());
}

std::string expanded(pugi::xml_node element, const char* attribute) {
  return xmlLoader::macros::parse(element.attribute(attribute).value());
}

// Loads each "node" of a section, and hands `place` each of them but a scene.
void loadNodes(Node& parent, pugi::xml_node section, const std::function<void(Node&)>& place) {
  for (const pugi::xml_node element : section.children("node")) {
    const IntrusivePtr<Node> node = xmlLoader::getorbuild_node(parent, element);
    if (!node) continue;
    // The node is filled before it is placed, so its attributes and children are set by the time a
    // new one joins its parent.
    xmlLoader::load(*node, element);
    if (!dynamic_cast<platform::Scene*>(node.get())) place(*node);
  }
}

IntrusivePtr<Node> pushItem(ScrollMenu& menu, pugi::xml_node element) {
  // As a rule the font is not a file yet: it gets its tier and extension when it is set as a property.
  const std::string font = expanded(element, "font");
  // These texts go straight to the menu and not through `setProperty`, so their macros have to be
  // expanded here.
  return menu.push(expanded(element, "imageN"), expanded(element, "imageS"), expanded(element, "imageD"),
                   platform::Assets::get().exists(font) ? font : "", expanded(element, "text"), {});
}

}  // namespace

IntrusivePtr<Node> xmlLoader::load_node(const std::string& path) {
  // The elements are only handles into the document, so the file has to stay open until the node
  // is loaded. That also keeps it in the chain by which a template that includes itself is
  // noticed.
  const SceneFile file(path);
  return file.isRefused() ? nullptr : load_node(file.root());
}

IntrusivePtr<Node> xmlLoader::load_node(pugi::xml_node element) {
  const Nesting nesting(elementNesting);
  if (nesting.isExcessive()) return nullptr;

  const std::string templatePath = element.attribute("template").value();
  auto node = templatePath.empty() ? Factory::shared()->build<Node>(element.attribute("type").value())
                                   : load_node(templatePath);
  // The template has just made the node; without this, `load` would find the attribute and apply
  // the template a second time.
  element.remove_attribute("template");
  if (node) load(*node, element);
  return node;
}

void xmlLoader::load(Node& node, const std::string& path) { load(node, SceneFile(path).root()); }

void xmlLoader::load(Node& node, pugi::xml_node element) {
  const Nesting nesting(elementNesting);
  // With plain children alone, each generation costs one level: starting from an outermost `load`,
  // the 100th is still read and the 101st is skipped. Templates use up further levels.
  if (nesting.isExcessive()) return;

  // Keeps the node alive to the end, even if a property or section drops the last other reference
  // to it.
  const IntrusivePtr<Node> held(&node);
  // The template goes first, so that the element's own attributes override what it set.
  if (const std::string path = element.attribute("template").value(); !path.empty()) load(node, path);
  for (const pugi::xml_attribute attribute : element.attributes()) {
    setProperty(node, attribute.name(), attribute.value());
  }
  // Sections come after the attributes, so they find the node already set up: the items of a menu,
  // for example, are aligned by its "cols".
  for (const pugi::xml_node section : element) readSection(node, section);
}

void xmlLoader::load(ParamCollection& collection, const std::string& path) {
  const SceneFile file(path);
  for (const pugi::xml_node entry : elements(file.root())) {
    // A repeated name takes the later value, and entries that the file does not name stay as they
    // were.
    collection[entry.attribute("name").value()] = entry.attribute("value").value();
  }
}

void xmlLoader::load_children(Node& parent, pugi::xml_node section) {
  // A node that was found rather than built stays where it is.
  loadNodes(parent, section, [&](Node& child) {
    if (!child.parent()) parent.addChild(&child);
  });
}

void xmlLoader::load_scrollmenu_items(ScrollMenu& menu, pugi::xml_node section) {
  for (const pugi::xml_node element : elements(section)) {
    // An item the menu already has is updated in place, so loading a second file does not double
    // it.
    IntrusivePtr<Node> item = menu.getItemByName(element.attribute("name").value());
    if (!item) item = pushItem(menu, element);
    load(*item, element);
  }
  // Aligned once, after the last item, since new items change the layout.
  menu.align(menu.getAlignedColums());
}

void xmlLoader::load_nonscissor_children(ScrollMenu& menu, pugi::xml_node section) {
  // Wherever it was found, in the clipped content too, the node is taken out of the clipping.
  loadNodes(menu, section, [&](Node& child) {
    if (child.parent() != &menu) menu.addChildNotScissor(&child);
  });
}

IntrusivePtr<Node> xmlLoader::getorbuild_node(Node& parent, pugi::xml_node element) {
  const std::string type = element.attribute("type").value();
  const std::string name = element.attribute("name").value();
  const std::string path = element.attribute("path").value();
  const std::string templatePath = expanded(element, "template");

  IntrusivePtr<Node> node;
  // The sources are tried in turn: template, path, name, and at last a new node of the type. An
  // element with the name "title" and the type "label" changes the child "title" if the parent has
  // one, and otherwise makes a label.
  if (!templatePath.empty()) node = load_node(templatePath);
  if (!node && !path.empty()) node = getNodeByPath(&parent, path);
  if (!node && !name.empty()) node = parent.getChildByName(name);
  if (!node) return Factory::shared()->build<Node>(type);

  // The node exists already, so its class stays and the type has no effect.
  if (!type.empty())
    platform::logWarning("Warning! type redefined name[%s] type[%s]", name.c_str(), type.c_str());
  return node;
}

IntrusivePtr<EventBase> xmlLoader::load_event(pugi::xml_node element) {
  auto event = EventBase::create(element.name());
  if (!event) return nullptr;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // Macros are expanded while loading, not when the event runs, so a later change of a macro
    // does not reach it.
    event->setParam(attribute.name(), macros::parse(attribute.value()));
  }
  for (const pugi::xml_node child : elements(element)) event->loadXmlEntity(child.name(), child);
  return event;
}

void xmlLoader::bookDirectory(NodeExt* owner) {
  directory = owner;
  directoryNode = owner ? owner->asNodePointer() : nullptr;
}

void xmlLoader::unbookDirectory() { bookDirectory(nullptr); }

NodeExt* xmlLoader::getDirectory() { return directory; }

}  // namespace scarecrow
