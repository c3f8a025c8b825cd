/*
 * Checks the order in which a round runs the named events of its scene files. The test first
 * rewrites the field and popup scenes so that each watched event also adds a node of its own name
 * to one shared log node. It then plays the story's keys and reads the log's children, whose order
 * is the order of the events. The rewriting must come before the round is opened, because opening
 * launches the game and builds the scenes.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <sstream>

#include "framework/text/converters.h"
#include "play/round.h"

namespace scarecrow {
namespace {

using testing_support::kFood;
using testing_support::kShortWords;
using testing_support::Round;

// Both ends are included: "onInit-" from 0 to 3 gives four names, onInit-0 to onInit-3.
std::vector<std::string> numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> names;
  for (int number = from; number <= to; ++number) names.push_back(prefix + intToStr(number));
  return names;
}

// Writes over a shipped scene file a copy that also notes, in the node "log" of the play layer, the first
// time each of the events runs, as a child of that name.
void recordEvents(const Round& round, const std::string& file, const std::vector<std::string>& events,
                  const std::string& log, const std::string& offset) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((std::string(SCARECROW_ASSETS_DIR) + "/" + file).c_str()));
  pugi::xml_node root = document.document_element();
  // The log node is added once, in the play layer's own file. The popup reaches the same node as
  // "../log", so the events of both files end up in one sequence.
  if (log == "log") {
    pugi::xml_node node = root.child("children").append_child("node");
    node.append_attribute("type") = "node";
    node.append_attribute("name") = "log";
  }
  for (const std::string& name : events) {
    pugi::xml_node event = root.child("events").append_child("event");
    event.append_attribute("name") = name.c_str();
    pugi::xml_node create = event.append_child("createnode");
    create.append_attribute("target") = log.c_str();
    create.append_attribute("posinfo_offset") = offset.c_str();
    pugi::xml_node note = create.append_child("node");
    note.append_attribute("type") = "node";
    note.append_attribute("name") = name.c_str();
  }
  std::ostringstream text;
  document.save(text);
  round.game.folder().write(file, text.str());
}

struct Story {
  const char* name;
  std::string keys;
  std::vector<std::string> events;
};

void PrintTo(const Story& story, std::ostream* out) { *out << story.name; }

class EventOrder : public testing::TestWithParam<Story> {};

TEST_P(EventOrder, FollowsTheRound) {
  Round round;
  // The list also holds events that must not run in a given story, so that a stray one, such as
  // onEndGame-defeat in a victory, breaks the exact match.
  std::vector<std::string> layerEvents = {
      "onInit",          "onStartGame",        "onBlockUserActions", "onUnblockUserActions",
      "onLoseLife-any",  "onHitScarecrow-any", "onEndGame-any",      "onEndGame-victory",
      "onEndGame-defeat"};
  for (const char* prefix : {"onInitHearts-", "onLoseLife-"}) {
    for (const std::string& name : numbered(prefix, 1, 5)) layerEvents.push_back(name);
  }
  for (const std::string& name : numbered("onHitScarecrow-", 1, 9)) layerEvents.push_back(name);
  recordEvents(round, "scenes/play/field.xml", layerEvents, "log", "0x0");
  std::vector<std::string> popupEvents = numbered("onInit-", 0, 3);
  popupEvents.insert(popupEvents.end(), {"onInit-any", "onInit-singleplayer"});
  // The popup stands 660 below its place when it starts to rise.
  recordEvents(round, "scenes/play/popup.xml", popupEvents, "../log", "0x660");

  round.open(kFood, kShortWords);
  round.tapKeys(GetParam().keys);
  round.advanceTo(3);

  std::vector<std::string> noted;
  for (const auto& child : round.play().getChildByName("log")->getChildren()) noted.push_back(child->name());
  EXPECT_THAT(noted, testing::ElementsAreArray(GetParam().events));
  EXPECT_THAT(round.game.warnings(), testing::IsEmpty());
}

// Only first runs are noted, so thirteen hits leave a single onHitScarecrow-any. E uncovers 4 of
// 20 letters, two tenths at once, hence piece 2 before piece 1. A lost life bears the number of
// lives before the miss: 5 for the first, 1 for the last. The number in the popup's onInit is the
// star rating: 2 after one miss, 0 after a defeat.
INSTANTIATE_TEST_SUITE_P(
    Rounds, EventOrder,
    testing::Values(
        // Pieces that arrive together come in descending order, after the hit's own event.
        Story{"Victory",
              "ZELAOTGCIVSUPR",
              {"onInit",           "onInitHearts-5",   "onStartGame",          "onBlockUserActions",
               "onLoseLife-any",   "onLoseLife-5",     "onUnblockUserActions", "onHitScarecrow-any",
               "onHitScarecrow-2", "onHitScarecrow-1", "onHitScarecrow-3",     "onHitScarecrow-4",
               "onHitScarecrow-5", "onHitScarecrow-6", "onHitScarecrow-7",     "onHitScarecrow-8",
               "onHitScarecrow-9", "onInit-any",       "onInit-singleplayer",  "onInit-2",
               "onEndGame-any",    "onEndGame-victory"}},
        Story{"Defeat",
              "EZYXWK",
              {"onInit", "onInitHearts-5", "onStartGame", "onBlockUserActions", "onHitScarecrow-any",
               "onHitScarecrow-2", "onHitScarecrow-1", "onUnblockUserActions", "onLoseLife-any",
               "onLoseLife-5", "onLoseLife-4", "onLoseLife-3", "onLoseLife-2", "onLoseLife-1", "onInit-any",
               "onInit-singleplayer", "onInit-0", "onEndGame-any", "onEndGame-defeat"}}),
    [](const testing::TestParamInfo<Story>& param) { return param.param.name; });

}  // namespace
}  // namespace scarecrow
