/*
 * Creates a particle system from the stored parameters on each run and adds it to the target,
 * directly or through a delayed action.
 */
#include "framework/events/event_particle.h"

#include "framework/text/converters.h"
#include "platform/actions/groups.h"
#include "platform/scene/particle_system.h"

namespace scarecrow {

void EventParticle::execute(NodeExt& owner) {
  const auto system = platform::ParticleSystem::create(particle_);
  Node* const target = getTarget(owner);
  if (!system || !target) return;

  // A negative life is passed on, while a negative duration is ignored like 0.
  if (life_ != 0) system->setLife(life_);
  if (duration_ > 0) system->setDuration(duration_);
  system->setPosition(pos_);
  system->setScale(scale_);

  if (delay_ > 0) {
    // The target runs the delay itself, so the captured pointer is that of the node whose action
    // makes the call.
    target->runAction(platform::actions::after(delay_, [target, system] { target->addChild(system); }));
  } else {
    target->addChild(system);
  }
}

void EventParticle::setParam(const std::string& name, const std::string& value) {
  if (name == "particle") particle_ = value;
  if (name == "life") life_ = strToFloat(value);
  if (name == "pos") pos_ = strToPoint(value);
  if (name == "scale") scale_ = strToFloat(value);
  if (name == "duration") duration_ = strToFloat(value);
  if (name == "delay") delay_ = strToFloat(value);
  EventBase::setParam(name, value);
}

}  // namespace scarecrow
