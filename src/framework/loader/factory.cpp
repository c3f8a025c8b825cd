/*
 * Turns the keys of scene files into new objects. A fixed table pairs each key with the member
 * function that books a creator for one class; the constructor runs through the table, and a later
 * build looks the key up and lets its creator make the object. A key that is not in the table has
 * to be booked before it can be built.
 */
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

using Booking = void (Factory::*)(const std::string&);

// The first twelve keys name nodes, the rest events.
constexpr std::pair<std::string_view, Booking> kClasses[] = {
    {"node", &Factory::book<Node>},
    {"sprite", &Factory::book<platform::Sprite>},
    {"effectsprite", &Factory::book<EffectSprite>},
    {"bmlabel", &Factory::book<platform::Label>},
    {"label", &Factory::book<platform::Label>},
    {"menu", &Factory::book<platform::Menu>},
    {"scrollmenu", &Factory::book<ScrollMenu>},
    {"menuitem", &Factory::book<MenuItemImageWithText>},
    {"layer", &Factory::book<platform::Layer>},
    {"layerext", &Factory::book<LayerExt>},
    {"nodeext", &Factory::book<NodeExt_>},
    {"progresstimer", &Factory::book_pointer<platform::ProgressTimer>},

    {"action", &Factory::book<EventAction>},
    {"runaction", &Factory::book<EventRunAction>},
    {"stopaction", &Factory::book<EventStopAction>},
    {"stopallaction", &Factory::book<EventStopAllAction>},
    {"runparticle", &Factory::book<EventRunParticle>},
    {"runsequenceaction", &Factory::book<EventRunSequenceAction>},
    {"setproperty", &Factory::book<EventSetProperty>},
    {"playsound", &Factory::book<EventPlaySound>},
    {"createnode", &Factory::book<EventCreateNode>},
};

}  // namespace

Factory::Factory() {
  // Each entry points to a member template already bound to its class, so it has to be called on
  // this object to fill its map. Booking assigns, so a key listed twice would keep the later
  // class.
  for (const auto& [key, booking] : kClasses) (this->*booking)(std::string(key));
}

Factory::Product Factory::build(const std::string& key) const {
  // A miss yields an empty pointer, so callers must test the result; the typed overload passes
  // that emptiness on through its cast.
  if (const auto creator = creators_.find(key); creator != creators_.end()) return creator->second->build();
  platform::logWarning("Class with key [%s] not registred", key.c_str());
  return nullptr;
}

}  // namespace scarecrow
