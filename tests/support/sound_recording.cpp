/*
 * Has SDL write its mix to a file through the disk driver, and measures loudness from that file.
 * Each listen() fixes an end frame, polls the file's size until the mixer has got there, then
 * reads from where the last one ended. The variables must be set before SDL opens the audio
 * device, which is when it reads them.
 */
#include "support/sound_recording.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace testing_support {
namespace {

using namespace std::chrono_literals;

constexpr float kFramesPerSecond = 44100;
constexpr float kFullScale = 32768;
constexpr float kLatencySeconds = 0.2f;
constexpr const char* kMillisecondsPerBuffer = "2";
constexpr auto kPatience = 20s;

struct Frame {
  std::int16_t left;
  std::int16_t right;
};

// The sample is widened to int before abs, so -32768 gives exactly 1 rather than overflowing.
float magnitude(std::int16_t sample) { return static_cast<float>(std::abs(sample)) / kFullScale; }

}  // namespace

SoundRecording::SoundRecording() {
  environment_.set("SDL_AUDIODRIVER", "disk");
  environment_.set("SDL_DISKAUDIOFILE", file_);
  environment_.set("SDL_DISKAUDIODELAY", kMillisecondsPerBuffer);
}

SoundRecording::Peaks SoundRecording::listen(float seconds) {
  // Counts from the file's present length, so a backlog is measured too: with 1000 frames heard
  // and 5000 recorded, listen(1) ends at 49100 and reads 48100.
  const std::uintmax_t end = recordedFrames() + static_cast<std::uintmax_t>(seconds * kFramesPerSecond);
  waitForFrames(end);

  std::vector<Frame> frames(end - heardFrames_);
  std::ifstream(file_, std::ios::binary)
      .seekg(static_cast<std::streamoff>(heardFrames_ * sizeof(Frame)))
      .read(reinterpret_cast<char*>(frames.data()),
            static_cast<std::streamsize>(frames.size() * sizeof(Frame)));
  heardFrames_ = end;

  Peaks peaks;
  for (const auto [left, right] : frames) {
    peaks = {std::max(peaks.left, magnitude(left)), std::max(peaks.right, magnitude(right))};
  }
  return peaks;
}

void SoundRecording::skip() { listen(kLatencySeconds); }

std::uintmax_t SoundRecording::recordedFrames() const {
  return std::filesystem::file_size(file_) / sizeof(Frame);
}

// The mixer runs on a clock of its own, which a test can only watch.
void SoundRecording::waitForFrames(std::uintmax_t count) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (recordedFrames() < count) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The mixer has stopped");
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace testing_support
