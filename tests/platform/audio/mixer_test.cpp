/*
 * Plays sounds through the mixer and measures the peaks of what comes out. The fixture writes a
 * beep of known level into a temporary folder, and most checks hold the recorded peaks against
 * that level. The recording runs on between calls: listen takes the next stretch, while skip drops
 * what has already gone by, so a test that must hear a sound from its start listens without
 * skipping once it plays.
 */
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>

#include "platform/files/assets.h"
#include "support/logging_host.h"
#include "support/scoped_environment.h"
#include "support/sound_recording.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kBeep = "beep.wav";
constexpr float kBeepSeconds = 0.1f;
constexpr float kBeepLevel = 0.25f;
constexpr float kTolerance = 0.01f;

template <class T>
std::string bytesOf(size_t number) {
  // Narrowing keeps the low bytes, which are then copied in the machine's own order. The WAV
  // format wants the lowest byte first, so this relies on a little-endian machine.
  const auto value = static_cast<T>(number);
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A square wave in 16-bit mono, so that its level is known exactly.
std::string beepFile() {
  constexpr size_t kRate = 44100;
  constexpr auto kHigh = static_cast<size_t>(kBeepLevel * 0x8000);
  constexpr auto u16 = bytesOf<std::uint16_t>;
  constexpr auto u32 = bytesOf<std::uint32_t>;

  std::string samples;
  for (size_t i = 0; i < static_cast<size_t>(kBeepSeconds * kRate); ++i) {
    // A wave is 100 samples long, 50 high and 50 low. kHigh is 0.25 * 32768 = 8192; its unsigned
    // negation cut to 16 bits is 57344, which a signed sample reads as -8192.
    samples += u16(i % 100 < 50 ? kHigh : -kHigh);
  }
  // In order: uncompressed PCM, one channel, samples per second, bytes per second, bytes per
  // sample, bits per sample.
  const std::string format = u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
  // A chunk's size leaves out its own name and size field: 16 bytes for the format, and 4410 * 2 =
  // 8820 for the samples.
  const std::string wave = "WAVEfmt " + u32(format.size()) + format + "data" + u32(samples.size()) + samples;
  return "RIFF" + u32(wave.size()) + wave;
}

struct Speakers : testing::Test {
  Speakers() { folder.write(kBeep, beepFile()); }

  // What is heard from now on, for longer than one beep.
  testing_support::SoundRecording::Peaks listenFromNow() {
    recording.skip();
    return recording.listen(2 * kBeepSeconds);
  }
  float level() { return listenFromNow().loudest(); }

  testing_support::LoggingHost device;
  testing_support::TempFolder folder;
  Assets assets{{folder.path(), SCARECROW_ASSETS_DIR}};
  testing_support::SoundRecording recording;
  Mixer mixer;
};

TEST_F(Speakers, PlayTheGamesOwnEffectsAndMusic) {
  EXPECT_EQ(level(), 0);
  mixer.playEffect("app assets/audios/hit2.mp3", {});
  EXPECT_GT(recording.listen(0.5f).loudest(), 0.1f);

  mixer.stopAllEffects();
  EXPECT_EQ(level(), 0);
  mixer.playMusic("app assets/audios/theme.mp3", true);
  EXPECT_GT(recording.listen(2).loudest(), 0.05f);
}

// Made at the time of the test, so that what is heard can be held against what was encoded.
TEST_F(Speakers, AnMp3IsDecodedToTheSoundThatItWasMadeFrom) {
  constexpr float kLossyTolerance = 0.06f;
  const std::string encode = "lame --quiet -b 192 '" + (folder.path() / kBeep).string() + "' '" +
                             (folder.path() / "beep.mp3").string() + "'";
  // Needs the lame encoder on the machine. Without its file the checks below would mean nothing,
  // so the test stops here.
  ASSERT_EQ(std::system(encode.c_str()), 0);

  mixer.playEffect("beep.mp3", {.pan = -1});
  const auto heard = recording.listen(2 * kBeepSeconds);
  EXPECT_NEAR(heard.left, kBeepLevel, kLossyTolerance);
  EXPECT_EQ(heard.right, 0);
  EXPECT_EQ(level(), 0);

  mixer.playMusic("beep.mp3", false);
  EXPECT_NEAR(recording.listen(2 * kBeepSeconds).loudest(), kBeepLevel, kLossyTolerance);
  EXPECT_EQ(level(), 0);
}

TEST_F(Speakers, AnEffectPlaysOnceWithItsOwnPan) {
  // The sides are shares of the beep's level. A pan of 0.5 halves the left, 0.25 * 0.5 = 0.125,
  // and keeps the right whole; 40 is out of range and counts as 1.
  const struct {
    Mixer::Playback playback;
    float left;
    float right;
  } cases[] = {
      {{.pan = -1}, 1, 0},
      {{.pan = 0.5f}, 0.5f, 1},
      {{.pan = 40}, 0, 1},
      {{}, 1, 1},
  };
  for (const auto& [playback, left, right] : cases) {
    SCOPED_TRACE(testing::Message() << "pan " << playback.pan);
    mixer.playEffect(kBeep, playback);
    const auto heard = recording.listen(2 * kBeepSeconds);
    EXPECT_NEAR(heard.left, left * kBeepLevel, kTolerance);
    EXPECT_NEAR(heard.right, right * kBeepLevel, kTolerance);
    EXPECT_EQ(level(), 0);
  }
}

TEST_F(Speakers, EffectsArePausedResumedAndStoppedSinglyOrTogether) {
  // Panned fully apart, the two loops can be told from each other in one recording.
  const int left = mixer.playEffect(kBeep, {.loop = true, .pan = -1});
  const int right = mixer.playEffect(kBeep, {.loop = true, .pan = 1});
  mixer.pauseEffect(left);
  auto now = listenFromNow();
  EXPECT_EQ(now.left, 0);
  EXPECT_NEAR(now.right, kBeepLevel, kTolerance);
  mixer.stopEffect(right);
  EXPECT_EQ(level(), 0);
  mixer.resumeEffect(left);
  now = listenFromNow();
  EXPECT_NEAR(now.left, kBeepLevel, kTolerance);
  EXPECT_EQ(now.right, 0);

  mixer.pauseAllEffects();
  EXPECT_EQ(level(), 0);
  mixer.resumeAllEffects();
  EXPECT_NEAR(level(), kBeepLevel, kTolerance);
}

TEST_F(Speakers, AStaleIdLeavesOtherEffectsAlone) {
  // This id goes stale with the stop. If the loop started next were given the same one, stopping
  // it again would silence the loop.
  const int finished = mixer.playEffect(kBeep, {});
  mixer.stopEffect(finished);
  mixer.playEffect(kBeep, {.loop = true});
  for (const int id : {finished, Mixer::kNoEffect, 0, 999}) mixer.stopEffect(id);
  EXPECT_NEAR(level(), kBeepLevel, kTolerance);
}

TEST_F(Speakers, MusicLoopsAtItsVolumeUntilPausedOrStopped) {
  mixer.setMusicVolume(0.5f);
  mixer.playMusic(kBeep, true);
  EXPECT_NEAR(level(), kBeepLevel / 2, kTolerance);
  mixer.pauseMusic();
  EXPECT_EQ(level(), 0);
  mixer.resumeMusic();
  EXPECT_NEAR(level(), kBeepLevel / 2, kTolerance);
  mixer.stopMusic();
  mixer.resumeMusic();
  EXPECT_EQ(level(), 0);
}

TEST_F(Speakers, NewMusicReplacesPausedMusicAndMayPlayJustOnce) {
  mixer.playMusic(kBeep, true);
  mixer.pauseMusic();
  // Drops what was recorded before the new music, so that its single beep falls whole within the
  // 0.2 s listened to.
  recording.skip();
  mixer.playMusic(kBeep, false);
  EXPECT_NEAR(recording.listen(2 * kBeepSeconds).loudest(), kBeepLevel, kTolerance);
  EXPECT_EQ(level(), 0);
}

// A file far larger than any of the game's, sparse so that it costs no disk, belongs to a damaged install.
TEST_F(Speakers, AMissingDamagedOrHugeSoundIsSilentAndReportedOnce) {
  folder.write("empty.mp3", "");
  folder.write("garbage.mp3", std::string(5000, 'x'));
  std::filesystem::resize_file(folder.write("huge.mp3", ""), std::uintmax_t{40} << 30);
  for (const char* path : {"missing.mp3", "empty.mp3", "garbage.mp3", "huge.mp3"}) {
    // The effect and the music both try the path, yet one warning is expected for the two, so the
    // list is emptied for each path.
    device.warnings.clear();
    EXPECT_EQ(mixer.playEffect(path, {}), Mixer::kNoEffect);
    mixer.playMusic(path, true);
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(path)));
  }
  EXPECT_EQ(recording.listen(kBeepSeconds).loudest(), 0);
}

TEST(Mixer, WithoutADeviceItSaysSoOnceAndGoesOnInSilence) {
  // Declared first, so that it is in force when the mixer is made and ends after the mixer does.
  const testing_support::ScopedEnvironment noDevice("SDL_AUDIODRIVER", "none");
  testing_support::LoggingHost device;
  Mixer mixer;
  EXPECT_EQ(mixer.playEffect(kBeep, {}), Mixer::kNoEffect);
  mixer.setMusicVolume(1);
  mixer.playMusic(kBeep, true);
  mixer.pauseMusic();
  mixer.pauseAllEffects();
  mixer.stopAllEffects();
  EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("No sound device")));
}

}  // namespace
}  // namespace platform
