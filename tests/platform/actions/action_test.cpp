/*
 * Plays actions on nodes through the test engine and checks where the nodes end up, frame by frame
 * or in larger steps. A node's actions advance when the engine steps and the node is in the
 * running scene, so the fixture shows a scene and puts a node in it first. The tests then cover
 * time carried between parts, pauses, changes made from inside a callback, tags, easing and the
 * keyed calls of the scheduler.
 */
#include "platform/actions/action.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/actions/easing.h"
#include "platform/actions/groups.h"
#include "platform/actions/instants.h"
#include "platform/actions/repeats.h"
#include "platform/actions/scheduler.h"
#include "platform/actions/tweens.h"
#include "platform/app/stage.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using namespace actions;
using testing_support::TestEngine;

constexpr float kFrame = TestEngine::kFrameSeconds;
constexpr float kTolerance = 1e-3f;

// A node that notes its own end, so that a test need not hold it to know whether it still lives.
class Probe : public Node {
 public:
  // The set is held by reference and written to by the destructor, so it has to outlive the probe.
  Probe(std::string name, std::set<std::string>& ended) : ended_(ended) { setName(std::move(name)); }
  ~Probe() override { ended_.insert(name()); }

 private:
  std::set<std::string>& ended_;
};

struct Actions : testing::Test {
  Actions() {
    engine.show(scene);
    scene->addChild(node);
  }

  // Frames of 1/60 s until `done`, or -1 after `limit` of them.
  int framesUntil(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested after each step, so the smallest result is 1, even if it held
    // beforehand.
    for (int frames = 1; frames <= limit; ++frames) {
      engine.step(kFrame);
      if (done()) return frames;
    }
    return -1;
  }

  // Members are destroyed in reverse order, so the nodes let go of their scene while the engine
  // still exists.
  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
  IntrusivePtr<Node> node = make<Node>();
};

TEST_F(Actions, ASequenceCarriesLeftoverTimeIntoItsNextPart) {
  const struct {
    std::vector<float> steps;
    Vec2 position;
  } cases[] = {
      {{0.1f}, {40, 0}},    {{0.3f}, {100, 20}},  {{0.1f, 0.2f}, {100, 20}},
      {{0.5f}, {100, 100}}, {{0.7f}, {100, 100}}, {{0.2f, 0.2f, 0.05f}, {100, 80}},
  };
  for (const auto& [steps, position] : cases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    node->setPosition({0, 0});
    // Each part takes 0.25 s. A single step of 0.3 s finishes the first and gives the remaining
    // 0.05 s to the second, a fifth of its way: (100, 20).
    node->runAction(sequence({moveBy(0.25f, {100, 0}), moveBy(0.25f, {0, 100})}));
    for (const float seconds : steps) engine.step(seconds);
    EXPECT_NEAR(node->position().x, position.x, kTolerance);
    EXPECT_NEAR(node->position().y, position.y, kTolerance);
    // Some cases end before the sequence does; what is left of it would move the node in the next
    // case.
    node->stopAllActions();
  }
}

TEST_F(Actions, LongChainsKeepTimeToWithinAFrame) {
  int calls = 0;
  std::vector<ActionPtr> tenths(10, delay(0.1f));
  // The vector begins as ten pointers to one action. Cloning gives each part its own progress.
  for (auto& tenth : tenths) tenth = tenth->clone();
  tenths.push_back(call([&] { ++calls; }));
  node->runAction(sequence(tenths));
  node->runAction(repeat(after(0.1f, [&] { ++calls; }), 10));
  node->runAction(repeatForever(moveBy(0.1f, {10, 0})));

  // Ten repeats and the one call after the ten delays make 11, all due within 1 s, or 60 frames.
  // Overruns lost between parts would add up and push the count past the tolerance of one frame.
  EXPECT_NEAR(framesUntil([&] { return calls == 11; }), 60, 1);
  // The endless move covers 10 units in 6 frames, so one frame of difference is 10 / 6 units.
  EXPECT_NEAR(node->position().x, 100, 10.0f / 6 + kTolerance);
}

TEST_F(Actions, ADelayOfNothingEndsOnTheNextFrameAndWhatACallStartsWaitsForTheNext) {
  std::vector<std::string> calls;
  node->runAction(after(0, [&] {
    calls.emplace_back("first");
    node->runAction(after(0, [&] { calls.emplace_back("second"); }));
  }));
  // Starting an action calls nothing by itself, even with a delay of 0.
  EXPECT_THAT(calls, testing::IsEmpty());
  engine.step(kFrame);
  EXPECT_THAT(calls, testing::ElementsAre("first"));
  engine.step(kFrame);
  EXPECT_THAT(calls, testing::ElementsAre("first", "second"));
  EXPECT_THAT(node->actions(), testing::IsEmpty());
}

TEST_F(Actions, WaitWhileTheirNodeIsOffStageOrBelowAnotherScene) {
  const auto waiting = make<Node>();
  waiting->runAction(moveBy(1, {100, 0}));
  engine.advance(2);
  EXPECT_EQ(waiting->position(), Vec2(0, 0));
  scene->addChild(waiting);
  engine.step(0.5f);
  EXPECT_NEAR(waiting->position().x, 50, kTolerance);

  // From the request on, the scene that is left stands still.
  Stage::get().push(make<Scene>());
  engine.advance(2);
  EXPECT_NEAR(waiting->position().x, 50, kTolerance);
  Stage::get().pop();
  // This first frame after the pop brings the old scene back without moving its nodes. The 0.25 s
  // step alone accounts for the way from 50 to 75.
  engine.step(kFrame);
  engine.step(0.25f);
  EXPECT_NEAR(waiting->position().x, 75, kTolerance);
}

TEST_F(Actions, TimeInTheBackgroundIsNotPlayedBack) {
  node->runAction(moveBy(1, {100, 0}));
  engine.step(0.5f);
  engine.goToBackground();
  // Five seconds would have finished the move if they had counted.
  engine.advance(5);
  engine.comeToForeground();
  EXPECT_NEAR(node->position().x, 50, kTolerance);
  engine.step(0.25f);
  EXPECT_NEAR(node->position().x, 75, kTolerance);
}

TEST_F(Actions, ACallbackMayRemoveOrStopAnythingInTheMiddleOfAStep) {
  const struct {
    const char* what;
    // Each change runs in the middle of self's sequence. The fields after it tell which nodes must
    // survive and how far each must have moved: self along x, the sibling along y.
    std::function<void(Node& self, Node& sibling)> change;
    bool selfLives;
    bool siblingLives;
    float selfMoved;
    float siblingMoved;
  } cases[] = {
      {"removes its own node", [](Node& self, Node&) { self.removeFromParent(); }, false, true, 0, 10},
      {"stops all its node's actions", [](Node& self, Node&) { self.stopAllActions(); }, true, true, 0, 10},
      {"stops its own action by tag", [](Node& self, Node&) { self.stopActionByTag(7); }, true, true, 0, 10},
      {"removes the sibling that moves next", [](Node&, Node& sibling) { sibling.removeFromParent(); }, true,
       false, 10, 0},
      {"stops the sibling's action", [](Node&, Node& sibling) { sibling.stopAllActions(); }, true, true, 10,
       0},
      {"empties their parent",
       [](Node& self, Node&) {
         Node* const parent = self.parent();
         parent->removeFromParent();
         // The loop goes over a copy of the list, because removing a child alters the parent's own
         // list.
         for (const auto& child : Node::Children(parent->getChildren())) child->removeFromParent();
       },
       false, false, 0, 0},
      // The step that asks for another scene is the last of the scene that it leaves.
      {"changes the scene", [](Node&, Node&) { Stage::get().replace(make<Scene>()); }, true, true, 5, 0},
  };
  for (const auto& [what, change, selfLives, siblingLives, selfMoved, siblingMoved] : cases) {
    SCOPED_TRACE(what);
    std::set<std::string> ended;
    const auto parent = make<Node>();
    scene->addChild(parent);
    // Held by nothing but their parent.
    const auto addProbe = [&](const std::string& name) {
      const auto probe = make<Probe>(name, ended);
      parent->addChild(probe);
      // The local pointer is released on return, which leaves the parent as the owner. The raw
      // pointer returned may dangle once the change has run.
      return probe.get();
    };
    Node* const self = addProbe("self");
    Node* const sibling = addProbe("sibling");

    // In the first frame half the time goes to the delay, then the change runs and the other half
    // moves self by 5. The second frame brings it to 10. The sibling acts after self and needs one
    // full frame, so a change that stops it leaves it at 0.
    const ActionPtr chain =
        sequence({delay(kFrame / 2), call([&] { change(*self, *sibling); }), moveBy(kFrame, {10, 0})});
    chain->setTag(7);
    self->runAction(chain);
    sibling->runAction(moveBy(kFrame, {0, 10}));
    engine.step(kFrame);
    engine.step(kFrame);

    // The set is asked, not the nodes, since a removed node can no longer be read. Positions are
    // looked at just for those expected to live.
    EXPECT_EQ(!ended.contains("self"), selfLives);
    EXPECT_EQ(!ended.contains("sibling"), siblingLives);
    if (selfLives) {
      EXPECT_NEAR(self->position().x, selfMoved, kTolerance);
    }
    if (siblingLives) {
      EXPECT_NEAR(sibling->position().y, siblingMoved, kTolerance);
    }
    parent->removeFromParent();
    // The case that changes the scene would leave later ones without the fixture's scene, so it is
    // put back here.
    if (Stage::get().runningScene() != scene.get()) {
      Stage::get().run(scene);
      engine.step(kFrame);
    }
  }
}

TEST_F(Actions, AreFoundAndStoppedByTagAndCopiedWithoutIt) {
  const ActionPtr slow = moveBy(1, {100, 0});
  const ActionPtr fast = moveBy(1, {0, 100});
  slow->setTag(1);
  fast->setTag(1);
  node->runAction(slow);
  node->runAction(fast);
  // Running an action that is already running does not double it: after 0.5 s the node is at 50,
  // not 100, and the action is listed once.
  node->runAction(slow);
  EXPECT_EQ(node->getActionByTag(1), fast.get());
  EXPECT_EQ(node->getActionByTag(2), nullptr);

  // One call stops one action, although two carry the tag.
  node->stopActionByTag(1);
  EXPECT_EQ(node->getActionByTag(1), slow.get());
  const ActionPtr copy = slow->clone();
  EXPECT_EQ(copy->tag(), Action::kNoTag);
  const auto other = make<Node>();
  scene->addChild(other);
  other->runAction(copy);
  engine.step(0.5f);
  EXPECT_EQ(node->position(), Vec2(50, 0));
  EXPECT_EQ(other->position(), Vec2(50, 0));
  EXPECT_THAT(node->actions(), testing::ElementsAre(slow));
}

TEST_F(Actions, EasesKeepBothEndsAndBendTheWayBetween) {
  const struct {
    const char* name;
    Easing easing;
    Curve curve;
    float atAFifth;
  } cases[] = {
      {"rate in", Easing::kIn, powerCurve(2), 0.04f},
      {"rate out", Easing::kOut, powerCurve(2), 0.36f},
      {"rate in and out", Easing::kInOut, powerCurve(2), 0.08f},
      {"sine in", Easing::kIn, sineCurve, 1 - std::cos(0.1f * 3.14159265f)},
      {"back in", Easing::kIn, backCurve, -0.0465f},
      {"bounce out", Easing::kOut, bounceCurve, 0.3025f},
      {"bounce in", Easing::kIn, bounceCurve, 0.0600f},
  };
  for (const auto& [name, easing, curve, atAFifth] : cases) {
    SCOPED_TRACE(name);
    node->setPosition({0, 0});
    node->runAction(ease(moveTo(1, {100, 0}), easing, curve));
    engine.step(0.2f);
    // At a fifth of the time, squaring gives 0.2 * 0.2 = 0.04 on the way in and 1 - 0.8 * 0.8 =
    // 0.36 on the way out. The back curve first goes below 0, so the node is briefly behind its
    // start.
    EXPECT_NEAR(node->position().x, 100 * atAFifth, 0.1f);
    engine.step(0.8f);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_THAT(node->actions(), testing::IsEmpty());
  }
  // Instants and endless actions have no length of time to bend, so easing them yields null.
  EXPECT_FALSE(ease(show(), Easing::kIn, sineCurve));
  EXPECT_FALSE(ease(repeatForever(delay(1)), Easing::kIn, sineCurve));
  // An instant uses up no time, so an endless repeat of it could never finish a step; null is
  // returned instead.
  EXPECT_FALSE(repeatForever(hide()));
}

TEST_F(Actions, KeyedOneShotCallsAreMadeOnceAndMayBeScheduledAgainFromWithin) {
  const auto target = make<Node>();
  int calls = 0;
  std::function<void()> again = [&] {
    // The callback books its own key again while it is being called. The key must be free by then,
    // and clearing it after the call would wipe out the new booking.
    if (++calls < 3) Scheduler::get().scheduleOnce(*target, "sound", 0.5f, again);
  };
  Scheduler::get().scheduleOnce(*target, "sound", 0.5f, again);
  EXPECT_TRUE(Scheduler::get().isScheduled(*target, "sound"));
  EXPECT_FALSE(Scheduler::get().isScheduled(*target, "other"));
  // A key belongs to its target, so the same key on another node is not taken.
  EXPECT_FALSE(Scheduler::get().isScheduled(*node, "sound"));

  EXPECT_NEAR(framesUntil([&] { return calls == 1; }), 30, 1);
  EXPECT_TRUE(Scheduler::get().isScheduled(*target, "sound"));
  // Two more waits of 0.5 s fit into 1.1 s. The third call books nothing, which leaves the key
  // free.
  engine.advance(1.1f);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(Scheduler::get().isScheduled(*target, "sound"));
}

}  // namespace
}  // namespace platform
