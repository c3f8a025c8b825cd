#pragma once

namespace platform {

// Keeps the sound card open for mixing, at 44.1 kHz in stereo. Logs one line when there is none.
class AudioDevice {
 public:
  explicit AudioDevice(int channels);
  ~AudioDevice();

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool isOpen() const { return open_; }

 private:
  bool hasDriver_;
  bool open_;
};

}  // namespace platform
