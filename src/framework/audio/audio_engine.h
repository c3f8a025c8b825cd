#pragma once

#include <string>

#include "framework/core/singlton.h"

namespace scarecrow {

// The game's one way to sound: effects and music by short name, and the player's stored choice to mute them.
class AudioEngine final : public Singlton<AudioEngine> {
 public:
  static constexpr int kNoSound = -1;

  void mute();
  void unMute();
  bool isMuted() const;

  // None of these three reads or changes the choice to mute.
  void pauseAll();
  void resumeAll();
  void stopAll();

  // The id of the effect; kNoSound while muted, or when there is no such sound.
  int playFx(const std::string& name, bool loop = false, float pan = 0);
  void stopByID(int id);
  void pauseByID(int id);
  void resumeByID(int id);

  // Replaces the music. A piece from "my assets" plays once, and one from "app assets" loops.
  void playBG(const std::string& name);
  void stopBG();
};

}  // namespace scarecrow
