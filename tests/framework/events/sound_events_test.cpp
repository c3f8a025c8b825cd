/*
 * Plays sound events through the stage's mixer into a recording and judges them by how loud that
 * recording is. Each test fires a playsound or runsequenceaction event, moves the clock with
 * engine.advance, and then asks heard or level. Beeps that overlap add up, so loudness also tells
 * how many play at once. Asking uses up the recording, so the order of advances and questions is
 * part of each test.
 */
#include "../audio/beep_file.h"
#include "event_fixture.h"
#include "framework/audio/audio_engine.h"
#include "framework/events/event_play_sound.h"
#include "framework/loader/xml_loader.h"
#include "support/sound_recording.h"

namespace scarecrow {
namespace {

constexpr float kLoud = 0.25f;
constexpr float kTolerance = 0.02f;

// A base class rather than a member of the fixture, since bases are built in the order listed and
// before any member, and are destroyed in reverse.
struct Speakers {
  testing_support::SoundRecording recording;
};

// The recording comes first, because the stage's mixer plays into it.
class SoundEvents : public Speakers, public testing_events::Stage {
 protected:
  // The body runs once both bases exist, so the engine's folder is ready. Events refer to this
  // file as "beep", without folder or extension.
  SoundEvents() { engine.folder().write("my assets/audios/beep.mp3", testing_audio::beepFile(kLoud)); }

  // How loud it has been since it was last asked.
  float heard() { return recording.listen(3 * testing_audio::kBeepSeconds).loudest(); }

  // How loud it is now. The stage's clock stands still meanwhile, so nothing new starts.
  float level() {
    // Drops what has already been recorded, so a beep that ended before this call does not count,
    // whereas heard alone would still find it.
    recording.skip();
    return heard();
  }

  IntrusivePtr<NodeExt_> withSound(const std::string& attributes) {
    return load(R"(<node name="owner"><events><on name="go"><playsound sound="beep" )" + attributes +
                "/></on></events></node>");
  }
};

TEST_F(SoundEvents, EachRunWithoutAWaitPlaysOneMore) {
  const auto owner = withSound("");
  for (int i = 0; i < 3; ++i) owner->runEvent("go");
  // Three beeps at once give 3 * 0.25 = 0.75.
  EXPECT_NEAR(heard(), 3 * kLoud, kTolerance);
}

TEST_F(SoundEvents, ARunWhileItsWaitIsPendingAddsNothing) {
  const auto owner = withSound(R"(predelay="1")");
  const auto event = EventBase::create("playsound");
  event->setParam("sound", "beep");
  event->setParam("predelay", "1");
  event->execute(*owner);
  engine.advance(0.5f);
  // At 0.5 s the first wait still has 0.5 s to go. This run must neither restart it nor queue
  // another, while the owner's list holds a separate event whose own wait begins now.
  event->execute(*owner);
  owner->runEvent("go");
  EXPECT_EQ(event->referenceCount(), 2);  // Ours, and the pending play's.
  EXPECT_EQ(level(), 0);

  // Now at 1.05 s, just past the first wait. Had the second execute restarted it, nothing would
  // sound before 1.5 s.
  engine.advance(0.55f);
  EXPECT_NEAR(heard(), kLoud, kTolerance);
  EXPECT_EQ(event->referenceCount(), 1);
  engine.advance(0.5f);
  EXPECT_NEAR(heard(), kLoud, kTolerance);  // The list's.
}

TEST_F(SoundEvents, ALoopStopsItsDurationAfterItStartedAndARestartReplacesIt) {
  const auto owner = withSound(R"(looped="yes" duration="2")");
  owner->runEvent("go");
  engine.advance(1);
  EXPECT_NEAR(level(), kLoud, kTolerance);

  owner->runEvent("go");  // Its first loop stops, and no second stop is due.
  engine.advance(0.9f);
  EXPECT_NEAR(level(), kLoud, kTolerance);
  // At 2.1 s the stop counted from the first start has passed, and it ends the replacement loop,
  // which has played for only 1.1 s.
  engine.advance(0.2f);
  EXPECT_EQ(level(), 0);
  engine.advance(1);
  EXPECT_EQ(level(), 0);
}

TEST_F(SoundEvents, ALoopWithoutDurationStopsAtTheNextStep) {
  const auto owner = withSound(R"(looped="True" predelay="0.5")");
  owner->runEvent("go");
  // The loop begins at 0.5 s and is already silent at 0.6 s, because a missing duration means an
  // immediate stop rather than endless play.
  engine.advance(0.6f);
  EXPECT_EQ(level(), 0);
}

TEST_F(SoundEvents, WhileMutedNothingPlaysAndTheStopDoesNothing) {
  const auto owner = withSound(R"(looped="yes" duration="0.5")");
  AudioEngine::shared()->mute();
  owner->runEvent("go");
  // Unmuting before the clock moves shows that the sound was dropped, not held back until later.
  AudioEngine::shared()->unMute();
  engine.advance(1);
  EXPECT_EQ(level(), 0);
}

TEST_F(SoundEvents, APendingSoundOutlivesItsOwner) {
  auto owner = load(R"(<node name="owner"><events><on name="go">
                         <playsound sound="beep" predelay="0.5"/>
                         <runsequenceaction sound="beep" interval="1" target=".."/>
                       </on></events></node>)");
  owner->runEvent("go");
  // Leaving the tree and then resetting the pointer gives up the scene's hold on the owner and the
  // test's own.
  owner->removeFromParent();
  owner.reset();
  engine.advance(0.4f);
  EXPECT_EQ(level(), 0);
  engine.advance(0.2f);
  EXPECT_NEAR(heard(), kLoud, kTolerance);
  // At 1.1 s the sequence's beep is due. Its target is the owner's parent, so it goes on without
  // the owner.
  engine.advance(0.5f);
  EXPECT_NEAR(heard(), kLoud, kTolerance);
}

TEST_F(SoundEvents, ASequenceSoundStartsWithItsAction) {
  const auto owner =
      load(R"(<node name="owner"><actions><action name="move" value="MoveBy[1,100,0]"/></actions>
      <events><on name="go">
        <runsequenceaction sound="beep" interval="0.3"/>
        <runsequenceaction sound="beep" action="move" interval="0.3"/>
      </on></events></node>)");
  owner->runEvent("go");
  engine.advance(0.25f);
  EXPECT_EQ(level(), 0);
  engine.advance(0.1f);
  EXPECT_NEAR(heard(), kLoud, kTolerance);
  // At 0.35 s only the first entry has run. The second waits its own 0.3 s after that, so its beep
  // and its move both begin near 0.6 s.
  EXPECT_EQ(owner->position().x, 0);
  engine.advance(0.3f);
  EXPECT_NEAR(heard(), kLoud, kTolerance);
  EXPECT_GT(owner->position().x, 0);
}

TEST_F(SoundEvents, APlaySoundEventHasNoTargetAndReportsItsParameters) {
  xmlLoader::macros::set("name", "beep");
  const auto event = EventBase::create("playsound");
  // Only the first element names its type; the braces after it are converted to that same pair
  // type.
  for (const auto& [name, value] : {std::pair{"sound", "##name##"},
                                    {"looped", "Yes"},
                                    {"predelay", "1.5"},
                                    {"duration", "2"},
                                    {"panoram", "-0.25"},
                                    {"target", "x"},
                                    {"targettags", "1"}}) {
    event->setParam(name, value);
  }
  EXPECT_EQ(event->getParam("sound"), "beep");
  EXPECT_EQ(event->getParam("looped"), "yes");
  // Times are reported with two decimals, whatever the precision they were given in.
  EXPECT_EQ(event->getParam("predelay"), "1.50");
  EXPECT_EQ(event->getParam("duration"), "2.00");
  EXPECT_EQ(event->getParam("panoram"), "-0.25");
  EXPECT_EQ(event->getParam("target"), "");
  EXPECT_EQ(event->getPathToTarget(), "");
  EXPECT_TRUE(event->getTagsToTarget().empty());
}

}  // namespace
}  // namespace scarecrow
