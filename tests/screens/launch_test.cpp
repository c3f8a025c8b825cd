/*
 * Checks what a launch sets up and what is left when it is undone. Most tests drive a whole game
 * through GameDriver and then read the stage, the application and the settings, which are shared
 * by the process; the surface attributes are asked of a GameApplication directly. The tier tests
 * run one launch for each row of a table of screen sizes.
 */
#include "framework/loader/xml_loader.h"
#include "framework/text/converters.h"
#include "platform/app/application.h"
#include "platform/app/stage.h"
#include "platform/core/process_state.h"
#include "play/my_play_scene.h"
#include "screens/game_application.h"
#include "screens/home_scene.h"
#include "screens/screens.h"

namespace scarecrow {
namespace {

using namespace screens_testing;

// A frame to launch on, with the suffix and scale that must come out. The rows sit on both sides
// of each limit: a height of 1100 takes the plain pictures and 1099 takes -midres, 800 still takes
// -midres and 799 takes -lowres.
struct Tier {
  platform::Size frame;
  const char* suffix;
  float contentScale;
};

// googletest prints a failing row through this, as 750x1334.
void PrintTo(const Tier& tier, std::ostream* out) { *out << tier.frame.width << "x" << tier.frame.height; }

class LaunchOnAFrame : public testing::TestWithParam<Tier> {};

// The width plays no part: only the height of the screen chooses the pictures.
INSTANTIATE_TEST_SUITE_P(Heights, LaunchOnAFrame,
                         testing::Values(Tier{{750, 1334}, "", 1.0f}, Tier{{620, 1100}, "", 1.0f},
                                         Tier{{620, 1099}, "-midres", 0.5f},
                                         Tier{{450, 800}, "-midres", 0.5f},
                                         Tier{{2000, 1000}, "-midres", 0.5f},
                                         Tier{{450, 799}, "-lowres", 0.25f},
                                         Tier{{360, 640}, "-lowres", 0.25f}));

TEST_P(LaunchOnAFrame, ChoosesTheTierByHeightAndComesHomeWithoutAWarning) {
  GameDriver game({.frame = GetParam().frame});
  game.launchToHome();
  EXPECT_EQ(getResolutionSuffix(), GetParam().suffix);
  // Paths in the XML files must get the same suffix: in the -midres rows the macro gives
  // a-midres.png.
  EXPECT_EQ(xmlLoader::macros::parse("a##suffixScaleFactor##.png"),
            std::string("a") + GetParam().suffix + ".png");
  EXPECT_EQ(platform::Stage::get().view()->contentScale(), GetParam().contentScale);
  // The design size is the same for each row; the content scale is what follows the tier.
  EXPECT_EQ(platform::Stage::get().view()->designSize(), (platform::Size{1000, 1334}));
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

TEST(Launch, AsksForAFullColourSurfaceWithDepthAndStencil) {
  const platform::SurfaceAttributes attributes = GameApplication().surfaceAttributes();
  EXPECT_EQ(attributes.redBits, 8);
  EXPECT_EQ(attributes.greenBits, 8);
  EXPECT_EQ(attributes.blueBits, 8);
  EXPECT_EQ(attributes.alphaBits, 8);
  EXPECT_EQ(attributes.depthBits, 24);
  EXPECT_EQ(attributes.stencilBits, 8);
  EXPECT_EQ(attributes.samples, 0);
}

TEST(Launch, RunsAtSixtyFramesASecondAndClearsTheRewardedVideo) {
  GameDriver game;
  // Stored as true here and read back with true as the default, so only a start that writes false
  // passes. A key that was merely erased would read as true.
  settings().setBool("hasRewardedVideo", true);
  game.start();
  EXPECT_FALSE(settings().getBool("hasRewardedVideo", true));
  EXPECT_FLOAT_EQ(platform::Stage::get().frameInterval(), 1.0f / 60);
}

TEST(Launch, AStartHookRunTwiceLeavesOnlyTheNewApplication) {
  GameDriver game;
  startGame({});
  const platform::Application* const first = &platform::Application::get();
  startGame({});
  EXPECT_NE(&platform::Application::get(), first);
  EXPECT_NE(dynamic_cast<const GameApplication*>(&platform::Application::get()), nullptr);
}

TEST(Launch, ForgettingTheProcessStateLeavesNoApplicationBuildSettingsNorSelection) {
  GameDriver game({.settings = {.storeUrl = "https://store.example/scarecrow"}});
  game.launchToHome();
  // Set by hand, so that the empty list below can only come from forgetAll.
  MyPlayScene::categoriesList = "1,2,";
  platform::ProcessState::forgetAll();
  EXPECT_EQ(platform::Application::find(), nullptr);
  EXPECT_EQ(GameApplication::buildSettings().storeUrl, "");
  EXPECT_EQ(MyPlayScene::categoriesList, "");
}

TEST(Launch, GoingToTheBackgroundStopsTheClockUntilTheGameComesBack) {
  GameDriver game;
  game.launchToHome();
  game.goToBackground();
  EXPECT_FALSE(platform::Stage::get().isAnimating());
  game.comeToForeground();
  EXPECT_TRUE(platform::Stage::get().isAnimating());
}

}  // namespace
}  // namespace scarecrow
