#include "platform/audio/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/files/assets.h"
#include "platform/host/host.h"

namespace platform {
namespace {

constexpr int kAllChannels = -1;
constexpr int kForever = -1;
constexpr int kFullPanLevel = 255;

void freeEffect(void* effect) { Mix_FreeChunk(static_cast<Mix_Chunk*>(effect)); }
void freeMusic(void* music) { Mix_FreeMusic(static_cast<Mix_Music*>(music)); }

// A fraction from 0 to 1 on a scale from 0 to `full`.
Uint8 level(float fraction, int full) {
  if (std::isnan(fraction)) return 0;
  return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(full)));
}

// Only the far speaker is turned down, so a centred effect is as loud as it was recorded.
void setPan(int channel, float pan) {
  if (std::isnan(pan)) pan = 0;
  Mix_SetPanning(channel, level(1 - pan, kFullPanLevel), level(1 + pan, kFullPanLevel));
}

// From the bytes that the assets give, so that an effect passes their size check like any other file. The
// samples are decoded whole, and the bytes may go once it returns.
Mix_Chunk* decodeEffect(const std::string& bytes) {
  SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
}

std::optional<int> idleChannel() {
  const int channel = Mix_GroupAvailable(kAllChannels);
  return channel >= 0 ? std::optional(channel) : std::nullopt;
}

}  // namespace

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

int Mixer::playEffect(const std::string& path, const Playback& playback) {
  if (!device_.isOpen()) return kNoEffect;
  auto* samples = static_cast<Mix_Chunk*>(effect(path).get());
  const std::optional<int> channel = idleChannel();
  if (samples == nullptr || !channel) return kNoEffect;

  // The channel is prepared first, or the audio thread could mix a buffer with its old settings.
  setPan(*channel, playback.pan);
  if (Mix_PlayChannel(*channel, samples, playback.loop ? kForever : 0) < 0) return kNoEffect;
  return effectIds_[static_cast<size_t>(*channel)] = ++lastEffectId_;
}

void Mixer::pauseEffect(int id) {
  if (const auto channel = channelOf(id)) Mix_Pause(*channel);
}

void Mixer::resumeEffect(int id) {
  if (const auto channel = channelOf(id)) Mix_Resume(*channel);
}

void Mixer::stopEffect(int id) {
  if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void Mixer::pauseAllEffects() {
  if (device_.isOpen()) Mix_Pause(kAllChannels);
}

void Mixer::resumeAllEffects() {
  if (device_.isOpen()) Mix_Resume(kAllChannels);
}

void Mixer::stopAllEffects() {
  if (device_.isOpen()) Mix_HaltChannel(kAllChannels);
}

void Mixer::playMusic(const std::string& path, bool loop) {
  if (!device_.isOpen()) return;
  stopMusic();
  // Music is streamed from its file as it plays, so only its size is checked first; that check names it.
  if (Assets::get().isTooLarge(path)) return;
  Mix_Music* music = Assets::get().exists(path) ? Mix_LoadMUS(Assets::get().fullPath(path).c_str()) : nullptr;
  if (music != nullptr) music_.emplace(music, freeMusic);
  if (music == nullptr || Mix_PlayMusic(music, loop ? kForever : 0) != 0) warnOnce(path);
}

void Mixer::pauseMusic() {
  if (music_) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
  if (music_) Mix_ResumeMusic();
}

void Mixer::stopMusic() { music_.reset(); }

void Mixer::setMusicVolume(float volume) {
  if (device_.isOpen()) Mix_VolumeMusic(level(volume, MIX_MAX_VOLUME));
}

const Mixer::Sound& Mixer::effect(const std::string& path) {
  const auto [entry, isNew] = effects_.try_emplace(path, nullptr, freeEffect);
  Sound& sound = entry->second;
  if (!isNew) return sound;
  if (const auto bytes = Assets::get().read(path)) sound.reset(decodeEffect(*bytes));
  // A file too large has been named by the assets' size check, and needs no second line.
  if (!sound && !Assets::get().isTooLarge(path)) warnOnce(path);
  return sound;
}

std::optional<int> Mixer::channelOf(int id) const {
  const auto found = std::ranges::find(effectIds_, id);
  if (id <= 0 || found == effectIds_.end()) return std::nullopt;
  return static_cast<int>(found - effectIds_.begin());
}

void Mixer::warnOnce(const std::string& path) {
  if (unplayable_.insert(path).second) logWarning("The sound \"%s\" is missing or damaged", path.c_str());
}

}  // namespace platform
