#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/host/host.h"

namespace platform {
namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a key's sound still feels immediate.
constexpr int kNoFormatChanges = 0;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Where ALSA is present it prints a screenful about a missing card, of which our one line says enough.
void hushAlsa() {
  using SetHandler = int (*)(decltype(&ignoreAlsaError));
  const auto setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(ignoreAlsaError);
}

bool startDriver() {
  hushAlsa();
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

bool openDefaultDevice() {
  return Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr,
                             kNoFormatChanges) == 0;
}

}  // namespace

AudioDevice::AudioDevice(int channels) : hasDriver_(startDriver()), open_(hasDriver_ && openDefaultDevice()) {
  if (open_) {
    Mix_AllocateChannels(channels);
  } else {
    logWarning("No sound device, playing on in silence (%s)", SDL_GetError());
  }
}

AudioDevice::~AudioDevice() {
  if (open_) Mix_CloseAudio();
  if (!hasDriver_) return;
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
