#pragma once

#include <algorithm>
#include <cstdint>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace testing_support {

// Stands in for the sound card and hears all that is mixed, many times faster than a listener would.
// It must be made before the mixer.
class SoundRecording {
 public:
  // The highest sample on each speaker, from 0 to 1.
  struct Peaks {
    float left = 0;
    float right = 0;

    float loudest() const { return std::max(left, right); }
  };

  // The sound card goes back to what it was as the recording ends.
  SoundRecording();

  // Lets `seconds` more be mixed, and measures all that has come since the last listen or skip.
  Peaks listen(float seconds);

  // Forgets what has been played, and what was already on its way to the speakers.
  void skip();

 private:
  std::uintmax_t recordedFrames() const;
  void waitForFrames(std::uintmax_t count) const;

  ScopedEnvironment environment_;
  TempFolder folder_;
  const std::filesystem::path file_ = folder_.path() / "mix.raw";
  std::uintmax_t heardFrames_ = 0;
};

}  // namespace testing_support
