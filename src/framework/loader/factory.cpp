#include "framework/loader/factory.h"

#include "framework/effects/effect_sprite.h"
#include "framework/events/event_action.h"
#include "framework/events/event_create_node.h"
#include "framework/events/event_particle.h"
#include "framework/events/event_play_sound.h"
#include "framework/events/event_sequence_action.h"
#include "framework/events/event_set_property.h"
#include "framework/loader/extended_nodes.h"
#include "framework/ui/scroll_menu.h"
#include "platform/host/host.h"
#include "platform/scene/menu.h"
#include "platform/scene/progress_timer.h"

namespace scarecrow {
namespace {

using Creator = IntrusivePtr<Factory::IObject> (*)();

template <class T>
IntrusivePtr<Factory::IObject> object() {
  return make<Factory::Object<T>>();
}

template <class T>
IntrusivePtr<Factory::IObject> objectFromNothing() {
  return make<Factory::ObjectPointer<T>>();
}

// The first twelve keys name nodes, the rest events.
constexpr std::pair<std::string_view, Creator> kClasses[] = {
    {"node", object<Node>},
    {"sprite", object<platform::Sprite>},
    {"effectsprite", object<EffectSprite>},
    {"bmlabel", object<platform::Label>},
    {"label", object<platform::Label>},
    {"menu", object<platform::Menu>},
    {"scrollmenu", object<ScrollMenu>},
    {"menuitem", object<MenuItemImageWithText>},
    {"layer", object<platform::Layer>},
    {"layerext", object<LayerExt>},
    {"nodeext", object<NodeExt_>},
    {"progresstimer", objectFromNothing<platform::ProgressTimer>},

    {"action", object<EventAction>},
    {"runaction", object<EventRunAction>},
    {"stopaction", object<EventStopAction>},
    {"stopallaction", object<EventStopAllAction>},
    {"runparticle", object<EventRunParticle>},
    {"runsequenceaction", object<EventRunSequenceAction>},
    {"setproperty", object<EventSetProperty>},
    {"playsound", object<EventPlaySound>},
    {"createnode", object<EventCreateNode>},
};

}  // namespace

Factory::Factory() {
  for (const auto& [key, creator] : kClasses) creators_[std::string(key)] = creator();
}

Factory::Product Factory::build(const std::string& key) const {
  if (const auto creator = creators_.find(key); creator != creators_.end()) return creator->second->build();
  platform::logWarning("Class with key [%s] not registred", key.c_str());
  return nullptr;
}

}  // namespace scarecrow
