/*
 * Checks that ProcessState::forgetAll() drops the process's services and the loader's stores, so
 * that their next use starts afresh. Services of one template write their making, onCreate() and
 * end into the shared list `lives`, whose order the tests compare. Services outlive a single test,
 * so a test that needs none to exist calls forgetAll() before it clears the list.
 */
#include "platform/core/process_state.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/singlton.h"
#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "framework/util/logging.h"
#include "platform/core/intrusive_ptr.h"
#include "platform/scene/scene.h"
#include "support/logging_host.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

std::vector<std::string> lives;

// Keeps a note of each of its lives, and of what it was given during one.
template <char Name>
struct Noted final : Singlton<Noted<Name>> {
  Noted() { lives.push_back(std::string("made ") + Name); }
  ~Noted() { lives.push_back(std::string("gone ") + Name); }
  void onCreate() override { lives.push_back(std::string("ready ") + Name); }

  int given = 0;
};

using First = Noted<'a'>;
using Second = Noted<'b'>;
using Third = Noted<'c'>;

// A screen that stops listening to a service as it goes, and so may make it.
class LeavingScene final : public platform::Scene {
 public:
  ~LeavingScene() override { Third::shared()->given = 7; }
};

// Registered before either service, and so run after both are forgotten.
bool remakesFirst = false;
const platform::ProcessState remakingFirst{[] {
  // The exchange clears the flag as it reads it, so First is remade during one forgetAll() and the
  // next call can finish.
  if (std::exchange(remakesFirst, false)) First::shared();
}};

TEST(ProcessState, ForgetsServicesNewestFirstAndMakesEachAnewWhereItIsNextUsed) {
  platform::ProcessState::forgetAll();
  lives.clear();
  First* const first = First::shared();
  Second::shared()->given = 5;
  platform::ProcessState::forgetAll();
  EXPECT_THAT(lives, testing::ElementsAre("made a", "ready a", "made b", "ready b", "gone b", "gone a"));

  lives.clear();
  platform::ProcessState::forgetAll();  // Nothing is made just to be forgotten.
  // Second is used first this time, so it also leads the list below. A 5 here would be the
  // forgotten object's value.
  EXPECT_EQ(Second::shared()->given, 0);
  // The remade service has the address of the forgotten one, so the old pointer compares equal
  // again.
  EXPECT_EQ(First::shared(), first);
  EXPECT_EQ(First::shared(), first);
  EXPECT_THAT(lives, testing::ElementsAre("made b", "ready b", "made a", "ready a"));
}

TEST(ProcessState, OutlivesNothingThatTheTestEnginesScenesMakeAsTheyGo) {
  {
    testing_support::TestEngine engine;
    // The engine alone holds this scene, so the scene's destructor runs as the engine goes and
    // makes Third at that late moment.
    engine.show(platform::make<LeavingScene>());
  }
  // A 7 would mean that the service the scene made had outlived the engine.
  EXPECT_EQ(Third::shared()->given, 0);
}

TEST(ProcessState, RefusesAServiceMadeAnewWhileItIsForgotten) {
  First::shared();
  remakesFirst = true;
  EXPECT_THROW(platform::ProcessState::forgetAll(), std::logic_error);
  platform::ProcessState::forgetAll();
  lives.clear();
  First::shared();
  EXPECT_THAT(lives, testing::ElementsAre("made a", "ready a"));
}

TEST(ProcessState, ReturnsTheLoadersStoresToWhatTheyHoldInANewProcess) {
  testing_support::LoggingHost device;
  xmlLoader::boolProperty("position", 21);
  xmlLoader::macros::set("victories", "12");
  setResolutionSuffix("-lowres");
  log_once("once");

  platform::ProcessState::forgetAll();
  EXPECT_EQ(xmlLoader::strToPropertyType("position"), 0);
  // Names built into the loader survive. Only the added "position" falls back to 0.
  EXPECT_EQ(xmlLoader::strToPropertyType("pos"), 21);
  // A macro without a value gives its bare name.
  EXPECT_EQ(xmlLoader::macros::parse("##victories##"), "victories");
  EXPECT_EQ(getResolutionSuffix(), "");
  log_once("once");
  EXPECT_THAT(device.warnings, testing::ElementsAre("once", "once"));
}

}  // namespace
}  // namespace scarecrow
