/*
 * Drives the stage through fades, pushes, pops, replacements and new stacks, and checks what is
 * drawn, which scenes are entered and left, and when input gets through. Tests put a scene up with
 * the engine, ask the stage for a change, then move time on with step or advance, since scenes
 * change over in a frame and not in the call. The scenes write to a log shared with the fixture,
 * and takeLog empties it, so each check covers what happened since the last.
 */
#include "platform/app/stage.h"

#include <gmock/gmock.h>

#include "platform/actions/groups.h"
#include "platform/actions/scheduler.h"
#include "platform/actions/tweens.h"
#include "platform/core/main_queue.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Pixel;
using testing_support::TestEngine;

constexpr float kFrame = TestEngine::kFrameSeconds;
// As large as the test engine's design area, so a square of this size fills the picture; its
// middle is 1000 / 2 = 500 by 1334 / 2 = 667.
constexpr Rect kWholeArea{{0, 0}, {1000, 1334}};
constexpr Vec2 kMiddle{500, 667};

// A scene that writes down when it is entered and left.
class LoggedScene : public Scene {
 public:
  LoggedScene(std::string name, std::vector<std::string>& log) : log_(log) { setName(std::move(name)); }

  void onEnter() override {
    Scene::onEnter();
    log_.push_back(name() + " entered");
  }
  void onExit() override {
    Scene::onExit();
    log_.push_back(name() + " left");
  }

 private:
  std::vector<std::string>& log_;
};

// Hears every touch, and claims it when asked to.
class Pad : public Node {
 public:
  explicit Pad(bool claims) : claims_(claims) {}
  bool onTouchBegan(const Touch&) override { return claims_; }

 private:
  bool claims_;
};

struct Stages : testing::Test {
  // One colour fills the scene, so a single pixel tells which scene shows and how far a fade has
  // gone.
  IntrusivePtr<Scene> scene(const std::string& name, Rgba color = {0, 0, 0, 1}) {
    auto made = make<LoggedScene>(name, log);
    made->addChild(square(kWholeArea, color));
    return made;
  }

  // Forgets what has been logged so far.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  Pixel drawnAt(Vec2 point) {
    engine.draw();
    return engine.pixelAt(point);
  }

  std::vector<std::string> log;  // Outlives the scenes, which the engine may hold to its end.
  TestEngine engine;
  Stage& stage = Stage::get();
};

TEST_F(Stages, FadeThroughBlackToTheNextScene) {
  engine.show(scene("first", {1, 0, 0, 1}));
  EXPECT_EQ(drawnAt(kMiddle), kRed);

  const auto second = scene("second", {0, 0, 1, 1});
  stage.replace(second, 1.0f);
  engine.advance(0.25f);
  // The first half second of the fade goes to black, so at 0.25 s about 255 / 2 = 128 of the red
  // is left. The scenes switch at 0.5 s, and at 0.75 s half of the blue is there. The last advance
  // goes to 1.05 s, a little past the end.
  EXPECT_PRED3(near, engine.pixelAt(kMiddle), (Pixel{128, 0, 0, 255}), 3);
  engine.advance(0.25f);
  EXPECT_EQ(engine.pixelAt(kMiddle), kOpaqueBlack);
  engine.advance(0.25f);
  EXPECT_EQ(stage.runningScene(), second.get());
  EXPECT_PRED3(near, engine.pixelAt(kMiddle), (Pixel{0, 0, 128, 255}), 3);
  engine.advance(0.3f);
  EXPECT_EQ(engine.pixelAt(kMiddle), kBlue);
}

TEST_F(Stages, TheFadeCoversEverythingWhateverItsGlobalZOrder) {
  const auto first = scene("first");
  const auto raised = square(kWholeArea, {1, 1, 1, 1});
  // If the fade's cover were sorted among the scene's nodes, this white square would be drawn over
  // it and show at the middle of the fade.
  raised->setGlobalZOrder(1000);
  first->addChild(raised);
  engine.show(first);
  stage.push(scene("second"), 1.0f);
  engine.advance(0.5f);
  EXPECT_EQ(drawnAt(kMiddle), kOpaqueBlack);
}

TEST_F(Stages, EachSceneIsEnteredOnceAndLeftOnceEachTimeItIsShown) {
  engine.show(scene("home"));
  stage.push(scene("categories"), 1.0f);
  // The scenes change places halfway, at 0.5 s: 0.45 s is just before that, and the next 0.1 s
  // crosses it.
  engine.advance(0.45f);
  EXPECT_THAT(takeLog(), ElementsAre("home entered"));
  engine.advance(0.1f);
  EXPECT_THAT(takeLog(), ElementsAre("home left", "categories entered"));
  engine.advance(1);

  stage.push(scene("play"), 1.0f);
  // Both pushes fall between two frames, so the play scene joins the stack without being entered.
  // It is entered once the popup above it is popped.
  stage.push(scene("popup"), 1.0f);
  engine.advance(1.1f);
  EXPECT_THAT(takeLog(), ElementsAre("categories left", "popup entered"));
  stage.pop();
  engine.step(kFrame);
  EXPECT_THAT(takeLog(), ElementsAre("popup left", "play entered"));
  stage.replace(scene("next play"), 0.5f);
  engine.advance(0.5f);
  EXPECT_THAT(takeLog(), ElementsAre("play left", "next play entered"));
  // The stack is home, categories, next play. Two pops before a frame lead straight to home, and
  // categories is passed over without being entered.
  stage.pop();
  stage.pop();
  engine.step(kFrame);
  EXPECT_THAT(takeLog(), ElementsAre("next play left", "home entered"));
  EXPECT_FALSE(stage.hasEnded());

  // A new stack drops the scenes below, so the pop that follows has nothing to return to and ends
  // the stage at once, without a further frame.
  stage.run(scene("loading"));
  engine.step(kFrame);
  EXPECT_THAT(takeLog(), ElementsAre("home left", "loading entered"));
  stage.pop();
  EXPECT_TRUE(stage.hasEnded());
}

TEST_F(Stages, NoTouchOrKeyIsDeliveredFromTheRequestForAChangeUntilItIsComplete) {
  const auto first = scene("first");
  int pushes = 0;
  class Button : public Node {
   public:
    explicit Button(std::function<void()> press) : press_(std::move(press)) {}
    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { press_(); }
    void onKeyReleased(Key) override { press_(); }

   private:
    std::function<void()> press_;
  };
  first->addChild(make<Button>([&] {
    ++pushes;
    stage.push(scene("second"), 1.0f);
  }));
  engine.show(first);

  // The first tap asks for the push; the second tap and the back key come before any frame has run
  // and must already be ignored. At 0.4 s the fade of one second is still on, so the next pair is
  // lost too.
  engine.tapAt(kMiddle);
  engine.tapAt(kMiddle);
  engine.pressBack();
  engine.advance(0.4f);
  engine.tapAt(kMiddle);
  engine.pressBack();
  EXPECT_EQ(pushes, 1);
  EXPECT_TRUE(stage.isChangingScene());
  engine.advance(1);
  EXPECT_FALSE(stage.isChangingScene());
  stage.pop();
  engine.step(kFrame);
  engine.tapAt(kMiddle);
  EXPECT_EQ(pushes, 2);
}

// From the request for another scene on, the scene being left stands still, through its fade as well:
// what falls due on it then would sound, store or build over the next scene.
TEST_F(Stages, TheSceneBeingLeftRunsNothingOnceAnotherIsAskedFor) {
  const struct {
    const char* change;
    std::function<void()> ask;
    int calls;
  } cases[] = {
      {"a pop", [&] { stage.pop(); }, 0},
      {"a fade to another scene", [&] { stage.replace(scene("next"), 1.0f); }, 0},
      {"a new stack", [&] { stage.run(scene("next")); }, 0},
      {"a push taken back at once",
       [&] {
         stage.push(scene("next"), 1.0f);
         stage.pop();
       },
       1},
  };
  engine.show(scene("below"));
  for (const auto& [change, ask, expected] : cases) {
    SCOPED_TRACE(change);
    // Each round starts from a fresh stack, so that a pop has a scene to go back to.
    stage.run(scene("below"));
    const auto left = scene("left");
    stage.push(left);
    engine.step(kFrame);
    int calls = 0;
    // Takes two frames: the step below uses one, and the remaining half would run out in the first
    // frame after the request. When a push is taken back at once this scene stays on top, so there
    // the call still comes.
    left->runAction(actions::after(1.5f * kFrame, [&] { ++calls; }));
    engine.step(kFrame);
    ask();
    engine.advance(1.1f);
    EXPECT_EQ(calls, expected);
    // The action refers to calls, which ends with this round.
    left->stopAllActions();
  }
}

// A step that asks for another scene is the last of its scene, even within its own frame.
TEST_F(Stages, AStepThatAsksForAnotherSceneIsTheLastOfItsFrame) {
  engine.show(scene("first"));
  int calls = 0;
  stage.runningScene()->runAction(actions::after(0.5f, [&] { stage.replace(scene("second"), 1.0f); }));
  // Falls due in the same frame as the replacement but after it, so it must be dropped.
  stage.runningScene()->runAction(actions::after(0.5f, [&] { ++calls; }));
  engine.advance(1.5f);
  EXPECT_EQ(stage.runningScene()->name(), "second");
  EXPECT_EQ(calls, 0);
}

TEST_F(Stages, AFrameInWhichNothingCanHaveChangedIsNotDrawn) {
  const auto first = scene("first");
  engine.show(first);
  // The last field is how many of the ten frames after the cause are drawn: a delay of 1.5 frames
  // needs 2, a call 2.5 frames away needs 3, and a delay of a second outlasts all ten.
  const struct {
    const char* event;
    std::function<void()> cause;
    unsigned frames;
  } cases[] = {
      {"nothing", [] {}, 0},
      {"an action of two frames", [&] { first->runAction(actions::delay(1.5f * kFrame)); }, 2},
      {"an action off stage", [&] { make<Node>()->runAction(actions::delay(1)); }, 0},
      {"an endless action", [&] { first->runAction(actions::delay(1)); }, 10},
      {"a call scheduled three frames on",
       [&] { Scheduler::get().scheduleOnce(*first, "k", 2.5f * kFrame, [] {}); }, 3},
      {"a completion", [] { MainQueue::get().post([] {}); }, 1},
      {"a touch that nobody claims", [] { Input::get().touchBegan(kMiddle); }, 0},
      {"a claimed touch",
       [&] {
         // The pad stays on the scene, so the case of an unclaimed touch has to come before this
         // one.
         first->addChild(make<Pad>(true));
         Input::get().touchBegan(kMiddle);
       },
       1},
      {"a key", [] { Input::get().keyReleased(Key::kOther); }, 1},
      {"a window event", [&] { stage.requestFrame(); }, 1},
      {"a change of scene", [&] { stage.replace(scene("second")); }, 1},
      {"a return from the background",
       [&] {
         engine.goToBackground();
         engine.advance(1);
         engine.comeToForeground();
       },
       1},
  };
  for (const auto& [event, cause, frames] : cases) {
    SCOPED_TRACE(event);
    // Lets the effects of the case before die down, so that they are not counted in this one.
    engine.advance(1);
    const unsigned before = stage.framesDrawn();
    cause();
    engine.advance(10 * kFrame);
    EXPECT_EQ(stage.framesDrawn() - before, frames);
    first->stopAllActions();
  }
}

}  // namespace
}  // namespace platform
