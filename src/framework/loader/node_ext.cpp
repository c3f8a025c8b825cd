/*
 * Lets an object that is also a node read a scene file and act on it afterwards. Loading hands the
 * root element to the XML loader, which calls back into the section readers here; these store
 * actions, events and parameters by name, to be looked up later. Effects are either attached to
 * their target sprites at once or kept for a later call.
 */
#include "framework/loader/node_ext.h"

#include "framework/effects/effect_sprite.h"
#include "framework/effects/light_effect.h"
#include "framework/effects/simple_effect.h"
#include "framework/events/event_sequence_action.h"
#include "framework/language/language.h"
#include "framework/loader/scene_file.h"
#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "framework/text/xml_file.h"
#include "framework/util/node_lookup.h"

namespace scarecrow {
namespace {

LightEffect* readLight(pugi::xml_node element) {
  LightEffect* const light = LightEffect::create();
  if (!light) return nullptr;

  const auto text = [&](const char* name) { return std::string(element.attribute(name).value()); };
  // With the suffix "-midres", a name that the language lookup gives as "hero" becomes
  // "hero-midres_n.png".
  light->setNormalMap(Language::shared()->string(text("normalmap")) + getResolutionSuffix() + "_n.png");
  light->setPosition(strToVec3(text("pos")));
  light->setLightCutoffRadius(static_cast<float>(strToInt(text("radius"))));
  light->setBrightness(strToFloat(text("bright")));
  light->setLightColor(strToColor3B(text("lightcolor")));
  light->setAmbientLightColor(strToColor3B(text("ambientlightcolor")));
  light->runAnimation(xmlLoader::load_action(text("animation")));
  return light;
}

}  // namespace

void NodeExt::load(const std::string& directory, const std::string& file) {
  // "ui" and "a.xml" give "ui/a.xml"; an empty directory leaves the file name as it is, with no
  // leading slash.
  const bool needsSlash = !directory.empty() && !directory.ends_with('/');
  NodeExt::load(directory + (needsSlash ? "/" : "") + file);
}

void NodeExt::load(const std::string& path) {
  // The temporary file lives until the call returns, which keeps the elements valid while they are
  // read. An empty path does nothing at all, so "onInit" does not run either.
  if (!path.empty()) load(SceneFile(path).root());
}

void NodeExt::load(pugi::xml_node root) {
  Node* const node = asNodePointer();
  if (!node) return;

  EventSequenceAction::resetRunningDelay();
  // The directory is what "callback" attributes are resolved against, so it has to be booked
  // before the elements are read. "onInit" comes last, when the events and children of the file
  // are there.
  xmlLoader::bookDirectory(this);
  xmlLoader::load(*node, root);
  xmlLoader::unbookDirectory();
  runEvent("onInit");
}

void NodeExt::runEvent(const std::string& name) {
  if (const auto list = events_.find(name); list != events_.end()) list->second.execute(*this);
}

ActionPtr NodeExt::getAction(const std::string& name) const {
  const auto found = actionTemplates_.find(name);
  return found == actionTemplates_.end() ? nullptr : found->second;
}

Node* NodeExt::getChildByPath(const std::string& path) { return getNodeByPath(asNodePointer(), path); }

Node* NodeExt::getChildByPath(const std::list<int>& tags) { return getNodeByTagsPath(asNodePointer(), tags); }

void NodeExt::applyEffect(const Effect& effect, const std::string& path, int order) {
  // The cast also covers a path that leads nowhere, since a null pointer stays null.
  if (auto* const sprite = dynamic_cast<EffectSprite*>(getChildByPath(path)))
    sprite->addEffect(effect, order);
}

void NodeExt::applyAllLoadedEffects() {
  // The order counts effects, not targets: the second held effect gets order 1 at each of its
  // paths.
  int order = 0;
  for (const auto& effect : loadedEffects_) {
    for (const std::string& path : effect->getTargetPaths()) applyEffect(*effect, path, order);
    ++order;
  }
}

bool NodeExt::loadXmlEntity(const std::string& tag, pugi::xml_node element) {
  if (tag != "paramcollection") return false;
  loadParams(element);
  return true;
}

void NodeExt::loadActions(pugi::xml_node section) {
  for (const pugi::xml_node entry : elements(section)) {
    // A repeated name replaces the earlier action, whereas events of one name are gathered in one
    // list.
    actionTemplates_[entry.attribute("name").value()] = xmlLoader::load_action(entry);
  }
}

void NodeExt::loadEvents(pugi::xml_node section) {
  for (const pugi::xml_node entry : elements(section)) {
    for (const pugi::xml_node element : elements(entry)) {
      if (auto event = xmlLoader::load_event(element))
        events_[entry.attribute("name").value()].push_back(event);
    }
  }
}

void NodeExt::loadEffects(pugi::xml_node section) {
  for (const pugi::xml_node element : elements(section)) {
    if (element.attribute("autoapply").value() == std::string_view("false")) autoApplyDisabled_ = true;

    const std::string_view kind = element.name();
    if (kind != "simple" && kind != "light") continue;
    Effect* const effect = kind == "light" ? static_cast<Effect*>(readLight(element))
                                           : SimpleEffect::create(element.attribute("shader").value());
    if (!effect) return;
    if (Node* const node = asNodePointer(); node && kind == "light") node->addChild(effect);

    for (const pugi::xml_node target : elements(element)) {
      const std::string path = target.attribute("value").value();
      effect->addTargetPath(path);
      // The targets are looked up now, so the "children" section that holds them has to stand
      // before "effects" in the file.
      if (!autoApplyDisabled_) applyEffect(*effect, path, 0);
    }
    if (autoApplyDisabled_) loadedEffects_.emplace_back(effect);
  }
}

void NodeExt::loadParams(pugi::xml_node section) {
  for (const pugi::xml_node entry : elements(section)) {
    // The attribute wins over the element's text, even when it is empty: <speed value="3"/> and
    // <speed>3</speed> both store "3" under "speed".
    const pugi::xml_attribute value = entry.attribute("value");
    paramCollection_[entry.name()] = value ? value.value() : entry.text().get();
  }
}

Callback NodeExt::handlerNamed(const std::string& name, const std::map<std::string, Callback>& handlers) {
  const auto found = handlers.find(name);
  return found == handlers.end() ? Callback() : found->second;
}

}  // namespace scarecrow
