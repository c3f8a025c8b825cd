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

Factory::Factory() {
  book<Node>("node");
  book<platform::Sprite>("sprite");
  book<EffectSprite>("effectsprite");
  book<platform::Label>("bmlabel");
  book<platform::Label>("label");
  book<platform::Menu>("menu");
  book<ScrollMenu>("scrollmenu");
  book<MenuItemImageWithText>("menuitem");
  book<platform::Layer>("layer");
  book<LayerExt>("layerext");
  book<NodeExt_>("nodeext");
  book_pointer<platform::ProgressTimer>("progresstimer");

  book<EventAction>("action");
  book<EventRunAction>("runaction");
  book<EventStopAction>("stopaction");
  book<EventStopAllAction>("stopallaction");
  book<EventRunParticle>("runparticle");
  book<EventRunSequenceAction>("runsequenceaction");
  book<EventSetProperty>("setproperty");
  book<EventPlaySound>("playsound");
  book<EventCreateNode>("createnode");
}

Factory::Product Factory::build(const std::string& key) const {
  if (const auto creator = creators_.find(key); creator != creators_.end()) return creator->second->build();
  platform::logWarning("Class with key [%s] not registred", key.c_str());
  return nullptr;
}

}  // namespace scarecrow
