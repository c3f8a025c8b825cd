#pragma once

#include "framework/audio/audio_engine.h"
#include "framework/events/event_base.h"

namespace scarecrow {

// Plays a sound, at once or after a wait; a looped one is stopped again after its duration. The waits are
// the scheduler's, so they go on whatever becomes of the scene.
class EventPlaySound : public EventBase {
 public:
  void execute(NodeExt& owner) override;
  void setParam(const std::string& name, const std::string& value) override;
  std::string getParam(const std::string& name) const override;

 private:
  void play();
  void stop();
  void scheduleUnlessPending(const std::string& name, float seconds, void (EventPlaySound::*step)());

  std::string sound_;
  int soundId_ = AudioEngine::kNoSound;
  bool looped_ = false;
  float predelay_ = 0;
  float duration_ = 0;
  float panoram_ = 0;
};

}  // namespace scarecrow
