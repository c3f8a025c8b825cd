/*
 * Checks the events that start, stop and stagger actions. A test loads a scene file, runs one of
 * its named lists with runEvent(), advances the engine's clock and reads how far the nodes have
 * moved; at 100 points a second, distance tells running time. Events in a sequence add their
 * intervals to one running delay that belongs to no single owner. Loading any file sets it back,
 * so the order of loads and runs decides the starting times that a test sees.
 */
#include "event_fixture.h"
#include "framework/events/event_action.h"
#include "framework/events/event_sequence_action.h"

namespace scarecrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ActionEvents : public testing_events::Stage {
 protected:
  // A file whose "go" list holds the events, over three nodes that an action moves 100 points a second.
  IntrusivePtr<NodeExt_> withEvents(const std::string& events) {
    return load(R"(
        <node name="owner">
          <children>
            <node type="node" name="n1"/><node type="node" name="n2"/>
            <node type="node" name="n3"><children><node type="node" name="deep"/></children></node>
          </children>
          <actions><action name="move" value="MoveBy[1,100,0]"/></actions>
          <events><on name="go">)" +
                events + "</on></events></node>");
  }

  static float x(NodeExt& owner, const std::string& path) { return at(owner, path).position().x; }

  // When the move of each node began, in seconds after the list ran. Every move has ended by the return.
  // `look` must come after the last start and before the first end.
  std::vector<float> startsOfMoves(NodeExt& owner, const std::vector<std::string>& paths, float look = 1) {
    // Kept because a second run starts where the first one left the nodes.
    std::vector<float> before;
    before.reserve(paths.size());
    for (const auto& path : paths) before.push_back(x(owner, path));
    owner.runEvent("go");
    engine.advance(look);
    std::vector<float> starts;
    for (std::size_t i = 0; i < paths.size(); ++i) {
      const float moved = x(owner, paths[i]) - before[i];
      // The distance gives the time spent moving: 70 points after 1 second mean a start at 0.3. A
      // move that had already ended would stand at 100 points and give a wrong start, hence the
      // limit on `look`. A node that did not move reports -1.
      starts.push_back(moved == 0 ? -1 : look - moved / 100);
    }
    // Each start lies before `look` and a move lasts 1 second, so another 1.5 seconds finish them
    // all and the next run finds the nodes at rest.
    engine.advance(1.5f);
    return starts;
  }
};

MATCHER_P(Near, expected, "") {
  // Comes first so that the loop cannot read past the shorter list.
  if (arg.size() != expected.size()) return false;
  for (std::size_t i = 0; i < arg.size(); ++i) {
    // A hundredth of a second is one point of movement.
    if (std::abs(arg[i] - expected[i]) > 0.01f) return false;
  }
  return true;
}

TEST_F(ActionEvents, RunAndStopAClone) {
  const auto owner = withEvents(R"(<runaction action="move" target="n1"/>)");
  // The second file brings only lists. Their events find "move" among the actions that the first
  // file gave to this owner.
  loadInto(*owner, R"(<node><events><on name="stop"><stopaction action="move" target="n1"/></on>
                                       <on name="idle"><action action="move" target="n1"/></on>
                                       <on name="override"><runaction action="move" target="n1" state="stop"/></on>
                                   </events></node>)");
  owner->runEvent("stop");  // Nothing runs yet.
  owner->runEvent("go");
  engine.advance(0.5f);
  EXPECT_NEAR(x(*owner, "n1"), 50, 1);

  owner->runEvent("idle");  // Without a state, an event does nothing.
  engine.advance(0.1f);
  // The clone from "go" is still running, so it gains 10 points, and the count of 1 shows that
  // "idle" added no other.
  EXPECT_NEAR(x(*owner, "n1"), 60, 1);
  EXPECT_EQ(at(*owner, "n1").actions().size(), 1U);

  owner->runEvent("stop");
  engine.advance(0.5f);
  EXPECT_NEAR(x(*owner, "n1"), 60, 1);

  owner->runEvent("go");
  owner->runEvent("go");
  owner->runEvent("override");  // Stops the clone started last.
  engine.advance(0.5f);
  // One clone is left and adds 50 points to the earlier 60.
  EXPECT_NEAR(x(*owner, "n1"), 110, 1);
  EXPECT_THAT(engine.warnings(), testing::IsEmpty());
}

TEST_F(ActionEvents, AnOwnerStopsOnlyTheClonesOfItsOwnTemplates) {
  const auto owner = withEvents(R"(<runaction action="move" target="../other/n1"/>)");
  const auto other = withEvents(R"(<stopaction action="move" target="n1"/>)");
  // The path "../other/n1" is looked up when the event runs, so the name may be given after both
  // files are loaded.
  other->setName("other");
  owner->runEvent("go");
  other->runEvent("go");  // Its own "move" is another template.
  engine.advance(0.5f);
  EXPECT_NEAR(x(*other, "n1"), 50, 1);
}

TEST_F(ActionEvents, AMissingTargetOrActionIsLoggedAndNothingRuns) {
  const auto owner = withEvents(R"(<runaction action="jump" target="nowhere"/><runaction action="jump"/>
                                   <stopaction action="move" target="nowhere"/>)");
  owner->runEvent("go");
  // Target and action are checked separately: the first event fails on both and logs two lines,
  // while the others log one each.
  EXPECT_THAT(engine.warnings(),
              ElementsAre("EventAction::execute: cannot find target. context: [owner], path: [nowhere]",
                          "EventAction::execute: cannot find action. context: [owner], action name: [jump]",
                          "EventAction::execute: cannot find action. context: [owner], action name: [jump]",
                          "EventAction::execute: cannot find target. context: [owner], path: [nowhere]"));
  // An event without a target acts on its owner, so this is where a wrongly started action would
  // show.
  EXPECT_TRUE(owner->actions().empty());
}

TEST_F(ActionEvents, StopAllStopsTheWholeSubtreeAndWhatSequencesHaveQueuedOnIt) {
  const auto owner = withEvents(R"(<runaction action="move"/><runaction action="move" target="n3/deep"/>
                                   <runsequenceaction action="move" target="n1" interval="0.5"/>)");
  loadInto(*owner, R"(<node><events><on name="stop"><stopallaction/></on></events></node>)");
  owner->runEvent("go");
  // The sequence on n1 is still waiting for its 0.5 seconds, while the other two moves have
  // covered 20 points.
  engine.advance(0.2f);
  owner->runEvent("stop");
  engine.advance(1);
  EXPECT_NEAR(owner->position().x, 20, 1);
  EXPECT_NEAR(x(*owner, "n3/deep"), 20, 1);
  // Only the waiting part was there to be stopped. Had it stayed, n1 would have begun to move
  // during the second just passed.
  EXPECT_EQ(x(*owner, "n1"), 0);
}

TEST_F(ActionEvents, SequencesStaggerTheirActionsByARunningDelay) {
  // Each event adds 0.1 to the running delay and starts its action then. Without a reset the
  // second run goes on from 0.3 and starts at 0.4. "before" clears the delay ahead of the event's
  // own interval, so the first node starts at 0.1 again. "after" leaves that event's own interval
  // of 0.1 behind, not 0, so the next run starts at 0.2. An unknown word such as "sideways" has no
  // effect.
  const struct {
    const char* resets[3];
    std::vector<float> firstRun;
    std::vector<float> secondRun;
  } cases[] = {
      {{"", "", ""}, {0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}},
      {{"before", "", ""}, {0.1f, 0.2f, 0.3f}, {0.1f, 0.2f, 0.3f}},
      {{"", "", "after"}, {0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f}},
      {{"", "sideways", ""}, {0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}},
  };
  for (const auto& [resets, firstRun, secondRun] : cases) {
    SCOPED_TRACE(testing::Message() << resets[0] << "," << resets[1] << "," << resets[2]);
    std::string events;
    for (int i = 0; i < 3; ++i) {
      events += R"(<runsequenceaction action="move" interval="0.1" target="n)" + std::to_string(i + 1) +
                R"(" reset=")" + resets[i] + R"("/>)";
    }
    const auto owner = withEvents(events);  // A load starts the delay from 0.
    EXPECT_THAT(startsOfMoves(*owner, {"n1", "n2", "n3"}), Near(firstRun));
    EXPECT_THAT(startsOfMoves(*owner, {"n1", "n2", "n3"}), Near(secondRun));
  }
}

TEST_F(ActionEvents, TheRunningDelayIsSharedByAllOwnersUntilAnyFileIsLoaded) {
  const auto owner = withEvents(R"(<runsequenceaction action="move" interval="0.25" target="n1"/>
                                   <runsequenceaction action="move" interval="0.5" target="n2"/>)");
  const auto other = withEvents(R"(<runsequenceaction action="move" interval="0.25" target="n1"/>)");
  EXPECT_THAT(startsOfMoves(*owner, {"n1", "n2"}), Near(std::vector{0.25f, 0.75f}));
  // The first owner left the delay at 0.75, and 0.25 more makes 1.0. The look is moved to 1.5
  // because the usual one, at 1 second, would catch the move just as it starts.
  EXPECT_THAT(startsOfMoves(*other, {"n1"}, 1.5f), Near(std::vector{1.0f}));

  // Even a file with no events sets the delay back to 0.
  load("<node/>");
  EXPECT_THAT(startsOfMoves(*owner, {"n1", "n2"}), Near(std::vector{0.25f, 0.75f}));
}

TEST_F(ActionEvents, ASequenceThatFindsNoTargetOrNoActionStillAddsItsInterval) {
  const auto owner = withEvents(R"(<runsequenceaction action="move" interval="0.2" target="missing"/>
                                   <runsequenceaction action="jump" interval="0.2" target="n2"/>
                                   <runsequenceaction interval="0.2" target="n2" reset="before"/>
                                   <runsequenceaction action="move" interval="0.2" target="n1"/>)");
  // Four intervals of 0.2 make 0.8. The third event has no action, and its "before" does not count
  // either: a reset there would bring n1 forward to 0.4.
  EXPECT_THAT(startsOfMoves(*owner, {"n1", "n2"}), Near(std::vector{0.8f, -1.0f}));
}

TEST_F(ActionEvents, ASequenceOfAnEndlessActionRunsItAfterItsDelay) {
  const auto owner = load(R"(
      <node name="owner">
        <actions><action name="spin" value="RepeatForever[RotateBy[1,90]]"/></actions>
        <events><on name="go"><runsequenceaction action="spin" interval="0.5" reset="after"/></on></events>
      </node>)");
  owner->runEvent("go");
  engine.advance(2.5f);
  // Of the 2.5 seconds the first 0.5 are the delay, and 2 seconds at 90 degrees each make 180.
  EXPECT_NEAR(owner->rotation(), 180, 1);
}

TEST_F(ActionEvents, ReportOnlyTheirActionName) {
  const auto event = EventBase::create("runsequenceaction");
  for (const auto& [name, value] : {std::pair{"action", "move"},
                                    {"state", "run"},
                                    {"interval", "0.5"},
                                    {"sound", "hit2"},
                                    {"reset", "after"}}) {
    event->setParam(name, value);
  }
  EXPECT_EQ(event->getParam("action"), "move");
  // These were set, apart from "other", but reading them back gives an empty string just as for an
  // unknown name.
  for (const char* name : {"state", "interval", "sound", "reset", "other"})
    EXPECT_EQ(event->getParam(name), "");
}

}  // namespace
}  // namespace scarecrow
