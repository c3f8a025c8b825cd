/*
 * Finds sounds by short name and hands them to the mixer, with the choice to mute kept in the
 * settings. Muting pauses what is playing, and that choice is read again whenever a sound starts:
 * an effect is then refused, while music still starts, but unheard. That way unmuting has music to
 * bring back, though no effects that were asked for in the meantime.
 */
#include "framework/audio/audio_engine.h"

#include "platform/audio/mixer.h"
#include "platform/files/assets.h"
#include "platform/storage/settings.h"

namespace scarecrow {
namespace {

using platform::Mixer;
using platform::Settings;

constexpr std::string_view kMutedKey = "muted";
constexpr float kMusicVolume = 0.9f;

struct SoundFile {
  std::string path;
  bool loopsAsMusic;
};

// The first folder wins when both hold the name. The folder also decides whether the piece loops
// as music; effects ignore that and loop as their caller asks.
std::optional<SoundFile> findSound(const std::string& name) {
  for (const SoundFile& file : {SoundFile{"my assets/audios/" + name + ".mp3", false},
                                SoundFile{"app assets/audios/" + name + ".mp3", true}}) {
    if (platform::Assets::get().exists(file.path)) return file;
  }
  return std::nullopt;
}

}  // namespace

void AudioEngine::mute() {
  pauseAll();
  Settings::get().setBool(kMutedKey, true);
}

void AudioEngine::unMute() {
  // Music that was started while muted has been playing at no volume.
  Mixer::get().setMusicVolume(kMusicVolume);
  resumeAll();
  Settings::get().setBool(kMutedKey, false);
}

bool AudioEngine::isMuted() const { return Settings::get().getBool(kMutedKey); }

void AudioEngine::pauseAll() {
  Mixer::get().pauseAllEffects();
  Mixer::get().pauseMusic();
}

void AudioEngine::resumeAll() {
  Mixer::get().resumeAllEffects();
  Mixer::get().resumeMusic();
}

void AudioEngine::stopAll() {
  Mixer::get().stopAllEffects();
  stopBG();
}

int AudioEngine::playFx(const std::string& name, bool loop, float pan) {
  const auto file = isMuted() ? std::nullopt : findSound(name);
  return file ? Mixer::get().playEffect(file->path, {.loop = loop, .pan = pan}) : kNoSound;
}

void AudioEngine::stopByID(int id) { Mixer::get().stopEffect(id); }

void AudioEngine::pauseByID(int id) { Mixer::get().pauseEffect(id); }

void AudioEngine::resumeByID(int id) { Mixer::get().resumeEffect(id); }

// The old music stops even when the new name is not found, which leaves silence. The volume is set
// before the music starts, so that a muted player hears none of it.
void AudioEngine::playBG(const std::string& name) {
  stopBG();
  Mixer::get().setMusicVolume(isMuted() ? 0 : kMusicVolume);
  if (const auto file = findSound(name)) Mixer::get().playMusic(file->path, file->loopsAsMusic);
}

void AudioEngine::stopBG() { Mixer::get().stopMusic(); }

}  // namespace scarecrow
