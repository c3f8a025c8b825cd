/*
 * Plays a sound through the shared audio engine, with two optional waits: one before it starts,
 * and one before a loop is stopped. Both waits go through one helper that refuses to schedule the
 * same step twice. The id of the last sound played links play to the later stop.
 */
#include "framework/events/event_play_sound.h"

#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "platform/actions/scheduler.h"

namespace scarecrow {

void EventPlaySound::execute(NodeExt&) {
  if (predelay_ == 0) {
    play();
  } else {
    scheduleUnlessPending("EventPlaySound::play", predelay_, &EventPlaySound::play);
  }
}

void EventPlaySound::setParam(const std::string& name, const std::string& value) {
  // Macros are parsed before any conversion, so numbers and flags may be written as macros too.
  // The base gets nothing, since execute never looks for a target.
  const std::string text = xmlLoader::macros::parse(value);
  if (name == "sound") sound_ = text;
  if (name == "looped") looped_ = strToBool(text);
  if (name == "predelay") predelay_ = strToFloat(text);
  if (name == "duration") duration_ = strToFloat(text);
  if (name == "panoram") panoram_ = strToFloat(text);
}

std::string EventPlaySound::getParam(const std::string& name) const {
  if (name == "sound") return sound_;
  if (name == "looped") return boolToStr(looped_);
  if (name == "predelay") return floatToStr(predelay_);
  if (name == "duration") return floatToStr(duration_);
  if (name == "panoram") return floatToStr(panoram_);
  return {};
}

void EventPlaySound::play() {
  // Only the newest id is kept, so an earlier loop could never be stopped later.
  if (looped_) stop();
  soundId_ = AudioEngine::shared()->playFx(sound_, looped_, panoram_);
  // A sound that is not looped gets no stop.
  if (looped_) scheduleUnlessPending("EventPlaySound::stop", duration_, &EventPlaySound::stop);
}

void EventPlaySound::stop() {
  if (soundId_ != AudioEngine::kNoSound) AudioEngine::shared()->stopByID(soundId_);
}

void EventPlaySound::scheduleUnlessPending(const std::string& name, float seconds,
                                           void (EventPlaySound::*step)()) {
  // The key joins the step's name and this event's id, as in "EventPlaySound::play7" for id 7, so
  // events don't block one another, nor does a waiting play block a stop. A step already waiting
  // keeps its first due time.
  auto& scheduler = platform::Scheduler::get();
  const std::string key = name + intToStr(id());
  if (!scheduler.isScheduled(*this, key))
    scheduler.scheduleOnce(*this, key, seconds, std::bind_front(step, this));
}

}  // namespace scarecrow
