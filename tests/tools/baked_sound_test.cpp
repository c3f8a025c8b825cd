/*
 * Decodes finished MP3 assets with the lame command-line tool and checks how they sound by number.
 * Each test gets interleaved 16-bit samples from decode and measures slices of them with
 * peakDecibels. Lengths count the samples of both channels together, so one second is 88200 of
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "shell.h"

namespace baker {
namespace {

constexpr std::size_t kChannels = 2;
constexpr std::size_t kSamplesPerSecond = 44100 * kChannels;

std::vector<std::int16_t> decode(const std::string& asset) {
  // With -t no WAV header comes before the samples. As run also captures the error stream, --quiet
  // keeps messages from being read as sound.
  const Outcome pcm = run({"lame", "--quiet", "--decode", "-t", SCARECROW_ASSETS_DIR "/" + asset, "-"});
  EXPECT_TRUE(pcm.succeeded) << pcm.output;
  std::vector<std::int16_t> samples(pcm.output.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), pcm.output.data(), std::span(samples).size_bytes());
  return samples;
}

double peakDecibels(std::span<const std::int16_t> samples) {
  // Starting at 1 keeps the logarithm finite: silence, or no samples at all, reads as about -90
  // dB.
  int peak = 1;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  return 20 * std::log10(peak / 32768.0);
}

TEST(BakedSound, TheThemesRunFromTheirEndIntoTheirBeginning) {
  constexpr std::size_t kMoment = kSamplesPerSecond / 100;
  for (const std::string name : {"theme", "theme-levels"}) {
    SCOPED_TRACE(name);
    const std::vector<std::int16_t> decoded = decode("app assets/audios/" + name + ".mp3");
    const std::span loop(decoded);
    ASSERT_GE(loop.size(), 30 * kSamplesPerSecond);
    EXPECT_NEAR(peakDecibels(loop), -3, 1);

    // No gap: the music is sounding on both sides of the seam. No tick: it crosses there near zero.
    EXPECT_GT(peakDecibels(loop.first(kMoment)), -30);
    EXPECT_GT(peakDecibels(loop.last(kMoment)), -30);
    // This is the first sample of each channel; -36 dB is an amplitude of about 519 out of 32768.
    EXPECT_LT(peakDecibels(loop.first(kChannels)), -36);
  }
}

TEST(BakedSound, TheFanfareIsShortAndDiesAway) {
  const std::vector<std::int16_t> fanfare = decode("my assets/audios/game_victory.mp3");
  ASSERT_GT(fanfare.size(), kSamplesPerSecond);
  EXPECT_LT(fanfare.size(), 5 * kSamplesPerSecond);
  EXPECT_NEAR(peakDecibels(fanfare), -3, 1);
  EXPECT_LT(peakDecibels(std::span(fanfare).last(kSamplesPerSecond / 10)), -50);
}

}  // namespace
}  // namespace baker
