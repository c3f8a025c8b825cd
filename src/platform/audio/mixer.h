#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/audio/audio_device.h"
#include "platform/core/service.h"

namespace platform {

// Sound effects, read whole through the assets and decoded once, and one piece of music streamed from its
// file; both are named by asset path and held to the assets' size check. Without a sound device it says so
// once and stays silent.
class Mixer : public Service<Mixer> {
 public:
  static constexpr int kNoEffect = -1;

  struct Playback {
    bool loop = false;
    float pan = 0;  // From -1, left, to 1, right.
  };

  Mixer();
  ~Mixer();

  // Gives an id that is never used again, or kNoEffect.
  int playEffect(const std::string& path, const Playback& playback);
  void pauseEffect(int id);
  void resumeEffect(int id);
  void stopEffect(int id);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();

  // Replaces the music, and plays even if the piece before it was paused.
  void playMusic(const std::string& path, bool loop);
  void pauseMusic();
  void resumeMusic();
  void stopMusic();
  void setMusicVolume(float volume);

 private:
  static constexpr int kChannels = 32;

  // Owns an object of the sound library, whose types stay out of this header.
  using Sound = std::unique_ptr<void, void (*)(void*)>;

  const Sound& effect(const std::string& path);
  std::optional<int> channelOf(int id) const;
  void warnOnce(const std::string& path);

  AudioDevice device_{kChannels};  // First, so that it closes after every sound is freed.
  std::map<std::string, Sound> effects_;
  std::optional<Sound> music_;
  std::array<int, kChannels> effectIds_{};  // By channel, the effect that was started on it last.
  int lastEffectId_ = 0;
  std::set<std::string> unplayable_;
};

}  // namespace platform
