/*
 * Checks how event lists are loaded, named, joined and run, and how an event finds the node it
 * acts on. The fixture books RecordEvent with the factory under the key "record", so that scene
 * files can hold it like a built-in event. When run, it adds its text and its target's name to the
 * shared list `happenings`. The fixture clears that list for each test, and a test clears it again
 * between the steps it compares.
 */
#include "framework/events/events_list.h"

#include "event_fixture.h"
#include "framework/loader/factory.h"
#include "framework/loader/xml_loader.h"

namespace scarecrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> happenings;

// Tells the test when it runs, and with what.
class RecordEvent : public EventBase {
 public:
  void execute(NodeExt& owner) override {
    Node* const target = getTarget(owner);
    // A failed search gives null, noted as "@none" to keep it apart from a target whose name is
    // empty.
    happenings.push_back(text_ + (target ? "@" + target->name() : "@none"));
  }
  void setParam(const std::string& name, const std::string& value) override {
    if (name == "text") text_ = value;
    // The base class must still see each parameter, as it keeps the target's path and tags.
    EventBase::setParam(name, value);
  }

 private:
  std::string text_;
};

class EventLists : public testing_events::Stage {
 protected:
  EventLists() {
    Factory::shared()->book<RecordEvent>("record");
    happenings.clear();
  }
};

constexpr const char* kTree = R"(
  <children>
    <node type="node" name="a" tag="2">
      <children>
        <node type="node" name="b" tag="5"/>
        <node type="node" name="z" tag="0"><children><node type="node" name="c" tag="5"/></children></node>
      </children>
    </node>
  </children>)";

TEST_F(EventLists, AnEventFindsItsTargetByTagsElseByPathElseItActsOnItsOwner) {
  // Tags are followed one after the other from the owner down: "2,5" goes to a and then to b,
  // while "2,,5" goes by way of z, whose tag is 0, to c. A comma at the end adds no step, or "2,"
  // would end at z. The path ".." leads to the scene, whose name is empty.
  const struct {
    const char* attributes;
    const char* target;
  } cases[] = {
      {R"(targettags="2,5")", "b"},
      {R"(targettags="2,,5")", "c"},  // An empty piece is the tag 0.
      {R"(targettags="2,")", "a"},
      {R"(targettags="2" target="a/b")", "a"},
      {R"(targettags="2,7" target="a/b")", "none"},  // The path is not tried when the tags fail.
      {R"(target="a/b")", "b"},
      {R"(target="a/missing")", "none"},
      {R"(target="..")", ""},
      {"", "owner"},
  };
  for (const auto& [attributes, target] : cases) {
    happenings.clear();
    const auto owner = load(std::string(R"(<node name="owner">)") + kTree + R"(
        <events><on name="go"><record )" +
                            attributes + R"(/></on></events></node>)");
    owner->runEvent("go");
    EXPECT_THAT(happenings, ElementsAre(std::string("@") + target)) << attributes;
  }
}

TEST_F(EventLists, ListsAreNamedAndRunInOrder) {
  xmlLoader::macros::set("greeting", "hello");
  const auto owner = load(R"(
      <node name="owner">
        <events>
          <on name="go"><record text="1"/><record text="2"/></on>
          <on><record text="unnamed"/></on>
          <on name="empty"/>
          <on name="go"><nosuchevent text="x"/><node text="x"/><record text="##greeting##"/></on>
        </events>
      </node>)");
  EXPECT_THAT(engine.warnings(), testing::Contains("Class with key [nosuchevent] not registred"));

  owner->runEvent("go");
  // Both lists called "go" became one, in the file's order. The unknown key and the key of a node,
  // which is no event, were left out without stopping what follows them.
  EXPECT_THAT(happenings, ElementsAre("1@owner", "2@owner", "hello@owner"));

  happenings.clear();
  // A list without a name is kept under the empty one. The two calls after this find nothing to
  // run and add nothing.
  owner->runEvent("");
  owner->runEvent("empty");
  owner->runEvent("nothing");
  owner->runEvent("go");
  EXPECT_THAT(happenings, ElementsAre("unnamed@owner", "1@owner", "2@owner", "hello@owner"));
}

TEST_F(EventLists, ASecondFileAddsToTheListsOfTheFirst) {
  const auto owner =
      load(R"(<node name="owner"><events><on name="go"><record text="1"/></on></events></node>)");
  loadInto(*owner, R"(<node><events><on name="go"><record text="2"/></on>
                                       <on name="onInit"><record text="init"/></on></events></node>)");
  // "onInit" runs as part of the load itself, with no call from the test, while "go" waits to be
  // called.
  EXPECT_THAT(happenings, ElementsAre("init@owner"));

  happenings.clear();
  owner->runEvent("go");
  EXPECT_THAT(happenings, ElementsAre("1@owner", "2@owner"));
}

TEST_F(EventLists, AnEventIsBuiltOnlyFromTheKeyOfAnEvent) {
  EXPECT_TRUE(EventBase::create("runaction"));
  // The factory knows this key, but it makes a node, so the result is null just as for a key it
  // does not know.
  EXPECT_FALSE(EventBase::create("sprite"));
  EXPECT_FALSE(EventBase::create("nothing"));

  const auto event = EventBase::create("record");
  event->setParam("targettags", "1,2");
  // A repeated parameter adds its tags to the earlier ones, whereas setTagsToTarget() below
  // replaces them all.
  event->setParam("targettags", "3");
  event->setParam("target", "x/y");
  EXPECT_THAT(event->getTagsToTarget(), ElementsAre(1, 2, 3));
  EXPECT_EQ(event->getPathToTarget(), "x/y");
  event->setTagsToTarget({4});
  event->setPathToTarget("z");
  EXPECT_THAT(event->getTagsToTarget(), ElementsAre(4));
  EXPECT_EQ(event->getPathToTarget(), "z");
}

}  // namespace
}  // namespace scarecrow
