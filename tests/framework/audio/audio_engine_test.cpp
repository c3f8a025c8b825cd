/*
 * Plays effects and music through the shared AudioEngine and judges them by how loud the recording
 * of the mixer's output is. The fixture fills the test engine's folder with beeps of known levels,
 * so that a level tells which file is playing, or that none is. Tests that need music use real
 * pieces instead and compare their loudness with silence, with an earlier level or with that of a
 * beep.
 */
#include "framework/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "beep_file.h"
#include "platform/storage/settings.h"
#include "support/sound_recording.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using testing_audio::beepFile;
using testing_audio::kBeepSeconds;

// Shipped beeps have half this level, 0.125, so the two folders differ by far more than the
// tolerance.
constexpr float kLoud = 0.25f;
constexpr float kTolerance = 0.01f;
constexpr float kMusicSeconds = 1;

class Sound : public testing::Test {
 protected:
  // "mine" is in both folders at different levels and "shipped" in one, which lets a test see both
  // the order of the search and its fallback.
  Sound() {
    engine.folder().write("my assets/audios/mine.mp3", beepFile(kLoud));
    engine.folder().write("app assets/audios/mine.mp3", beepFile(kLoud / 2));
    engine.folder().write("app assets/audios/shipped.mp3", beepFile(kLoud / 2));
  }

  // How loud it is from now on, for longer than one beep.
  float level() {
    // Three beeps' time is 0.3 s, so a beep of 0.1 s played once can end within it while a loop
    // goes on sounding.
    recording.skip();
    return recording.listen(3 * kBeepSeconds).loudest();
  }

  // Music takes a while to come, and a piece can be quiet for a moment.
  float musicLevel() {
    recording.skip();
    return recording.listen(kMusicSeconds).loudest();
  }

  void copyShipped(const std::string& from, const std::string& to) const {
    std::ifstream file(std::filesystem::path(SCARECROW_ASSETS_DIR) / "app assets/audios" / from,
                       std::ios::binary);
    engine.folder().write(to, std::string(std::istreambuf_iterator<char>(file), {}));
  }

  // Asks the stored settings rather than the engine, so it shows that the choice was written down.
  static bool storedMuted() { return platform::Settings::get().getBool("muted"); }

  // Members are built in this order and destroyed in reverse, so the shared engine is fetched once
  // the test engine is up, and the recording outlives both.
  testing_support::SoundRecording recording;  // Before the engine, whose mixer plays into it.
  testing_support::TestEngine engine;
  AudioEngine& audio = *AudioEngine::shared();
};

TEST_F(Sound, AnEffectComesFromTheGamesOwnFolderFirst) {
  // Looped, so that it still sounds when measured; stopAll then keeps it out of the next level.
  EXPECT_NE(audio.playFx("mine", true), AudioEngine::kNoSound);
  EXPECT_NEAR(level(), kLoud, kTolerance);
  audio.stopAll();

  EXPECT_NE(audio.playFx("shipped", true), AudioEngine::kNoSound);
  EXPECT_NEAR(level(), kLoud / 2, kTolerance);
  audio.stopAll();

  EXPECT_EQ(audio.playFx("missing"), AudioEngine::kNoSound);
}

TEST_F(Sound, AnEffectPlaysOnceUnlessLoopedAndWithItsPan) {
  const int once = audio.playFx("mine");
  // Listens without skipping first, as the single beep could be lost with what is skipped.
  EXPECT_NEAR(recording.listen(3 * kBeepSeconds).loudest(), kLoud, kTolerance);
  EXPECT_EQ(level(), 0);

  const int left = audio.playFx("mine", true, -1);
  const auto heard = recording.listen(3 * kBeepSeconds);
  // Panned fully left, the effect keeps its whole level there and leaves exact silence on the
  // right.
  EXPECT_NEAR(heard.left, kLoud, kTolerance);
  EXPECT_EQ(heard.right, 0);
  EXPECT_NE(left, once);

  audio.pauseByID(left);
  EXPECT_EQ(level(), 0);
  audio.resumeByID(left);
  EXPECT_GT(level(), 0);
  audio.stopByID(left);
  EXPECT_EQ(level(), 0);
}

TEST_F(Sound, MutingIsStoredAndRefusesEffects) {
  EXPECT_FALSE(audio.isMuted());
  audio.playFx("mine", true);
  audio.mute();
  EXPECT_TRUE(audio.isMuted());
  EXPECT_TRUE(storedMuted());
  EXPECT_EQ(level(), 0);
  // An effect is refused outright while muted, unlike music, which the next test starts while
  // muted and hears later.
  EXPECT_EQ(audio.playFx("mine", true), AudioEngine::kNoSound);

  audio.unMute();
  EXPECT_FALSE(storedMuted());
  EXPECT_NEAR(level(), kLoud, kTolerance);  // The loop that muting paused.
  EXPECT_NE(audio.playFx("mine"), AudioEngine::kNoSound);
}

// Music is known by its file name, so these are real pieces of the game: a loop and a short one.
TEST_F(Sound, MusicStartedWhileMutedIsHeardOnceTheSoundIsSwitchedOn) {
  audio.playBG("theme");
  const float unmuted = musicLevel();
  ASSERT_GT(unmuted, 0.01f);

  audio.mute();
  audio.playBG("theme");
  EXPECT_EQ(musicLevel(), 0);

  audio.unMute();
  // Half the earlier level is enough, since a different second of the piece may be quieter.
  EXPECT_GT(musicLevel(), unmuted / 2);
}

TEST_F(Sound, MusicFromTheGamesOwnFolderPlaysOnceAndShippedMusicLoops) {
  copyShipped("pop.mp3", "my assets/audios/short.mp3");
  audio.playBG("short");
  // No skip here, so the start of the short piece is caught; the silence after it shows that it
  // ended within this second.
  EXPECT_GT(recording.listen(kMusicSeconds).loudest(), 0.01f);
  EXPECT_EQ(musicLevel(), 0);

  copyShipped("pop.mp3", "app assets/audios/short.mp3");
  // With the game's own copy gone, the same name leads to the shipped one.
  std::filesystem::remove(engine.folder().path() / "my assets/audios/short.mp3");
  audio.playBG("short");
  // The piece is shorter than one lap, so sound in all three means that it loops.
  for (int lap = 0; lap < 3; ++lap) EXPECT_GT(musicLevel(), 0.01f) << lap;

  audio.playBG("missing");  // The old music stops all the same.
  EXPECT_EQ(musicLevel(), 0);
}

TEST_F(Sound, PausingAndStoppingAllLeaveTheChoiceToMuteAlone) {
  audio.playBG("theme");
  audio.playFx("mine", true);
  audio.pauseAll();
  EXPECT_FALSE(audio.isMuted());
  EXPECT_EQ(musicLevel(), 0);
  audio.resumeAll();
  // The beep alone reaches no more than kLoud, so a higher level means that the music is back as
  // well.
  EXPECT_GT(musicLevel(), kLoud);

  audio.mute();
  audio.resumeAll();  // Coming back to the foreground resumes, even while muted.
  EXPECT_TRUE(audio.isMuted());
  EXPECT_GT(musicLevel(), kLoud);

  audio.stopAll();
  EXPECT_EQ(musicLevel(), 0);
  EXPECT_TRUE(audio.isMuted());
  // Stopped sounds are gone rather than paused, so there is nothing to resume.
  audio.resumeAll();
  EXPECT_EQ(musicLevel(), 0);
}

}  // namespace
}  // namespace scarecrow
